/*
 * Paints a model into a small bitmap without the GPU. `Project` turns the vertices to a fixed
 * view, lights them and fits them to the canvas; `Raster` fills the triangles at twice the icon's
 * size with a depth test, and its `Resolve` averages the samples down. The canvas owns the large
 * buffers, so a caller that paints many icons can pass the same one again. `MakeDrum` makes a
 * model whose pictogram faces this view.
 */
#include "content/models/goods/icons.h"

#include <algorithm>

#include "content/kit/pictures.h"

namespace content {
namespace {

using engine::Vec4;

constexpr int Supersampling = 2;

Vec4 Unpack(std::uint32_t packed) {
    return Vec4(packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF, packed >> 24) * (1 / 255.f);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A vertex in pixels from the top left, already lit.
struct Projected {
    Vec3 position;
    Vec4 color;
    Vec2 uv;
};

std::vector<Projected> Project(const engine::Mesh& mesh, int size) {
    constexpr float Coverage = 0.94f;
    // The inverse of the camera's rotation, as the model is turned and not the camera.
    const engine::Quat view = glm::conjugate(engine::FromEuler({16, -22, 0}));
    const Vec3 light = glm::normalize(Vec3(-0.35f, 0.6f, -0.7f));

    std::vector<Projected> projected;
    engine::Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
    for (const engine::Vertex& vertex : mesh.vertices) {
        const Vec3 position = view * vertex.position;
        // From 0.7 for a surface turned away to 1.06 for one that faces the light.
        const float shade = 0.7f + 0.36f * std::max(0.f, glm::dot(view * vertex.normal, light));
        projected.push_back({position, Unpack(vertex.color) * Vec4(Vec3(shade), 1), vertex.uv});
        bounds = bounds.United({position, position});
    }
    // The longer side fills 94% of the canvas: 120.3 of 128 pixels. Below, y is flipped because
    // rows count downwards, and z keeps its scale, smaller being nearer.
    const float scale = Coverage * size / std::max(bounds.Size().x, bounds.Size().y);
    for (Projected& vertex : projected) {
        vertex.position =
            (vertex.position - bounds.Center()) * Vec3(scale, -scale, 1) + Vec3(size / 2, size / 2, 0);
    }
    return projected;
}

/// Paints opaque triangles over a canvas, with a depth for each pixel.
class Raster {
public:
    explicit Raster(IconCanvas& canvas)
        : size(canvas.size * Supersampling), colors(canvas.colors), depths(canvas.depths) {
        // Also clears what an earlier icon left, with no new memory while the reserved capacity is
        // enough.
        colors.assign(size * size, Vec4(0));
        depths.assign(size * size, 1e9f);
    }

    /// Steps the three edge functions along each row, and shades only the pixels in front of what is there.
    void Fill(const Projected& a, const Projected& b, const Projected& c, const engine::Texture* texture) {
        const Vec2 pa(a.position), pb(b.position), pc(c.position);
        const float area = Cross(pb - pa, pc - pa);
        // Drops triangles that face away or have no area, which also keeps the division below from
        // zero.
        if (area <= 0) return;
        const glm::ivec2 low = glm::max(glm::min(pa, glm::min(pb, pc)), 0.f);
        const glm::ivec2 high = glm::min(glm::max(pa, glm::max(pb, pc)), size - 1.f);
        const float perArea = 1 / area;
        const Vec3 cornerDepths(a.position.z, b.position.z, c.position.z);
        // Each weight grows by this much from one pixel to the next on its right.
        const Vec3 step = Vec3(pb.y - pc.y, pc.y - pa.y, pa.y - pb.y) * perArea;
        for (int y = low.y; y <= high.y; ++y) {
            const Vec2 first(low.x + 0.5f, y + 0.5f);
            // The corners' weights at the pixel's centre. They add up to 1, and a negative one
            // means outside. For the corners (0, 0), (4, 0) and (0, 4) the first pixel has (0.75,
            // 0.125, 0.125) and the next on its right (0.5, 0.375, 0.125).
            Vec3 w =
                Vec3(Cross(pc - pb, first - pb), Cross(pa - pc, first - pc), Cross(pb - pa, first - pa)) *
                perArea;
            for (int index = y * size + low.x, last = y * size + high.x; index <= last; ++index, w += step) {
                if (w.x < 0 || w.y < 0 || w.z < 0) continue;
                const float depth = glm::dot(w, cornerDepths);
                if (depth >= depths[index]) continue;
                Plot(index, depth,
                     (w.x * a.color + w.y * b.color + w.z * c.color) *
                         Sample(texture, w.x * a.uv + w.y * b.uv + w.z * c.uv));
            }
        }
    }

    void Resolve(engine::Bitmap& icon) const {
        std::ranges::fill(icon.pixels, 0u);
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                const int first = (y * size + x) * Supersampling;
                // Two by two samples, which ties this to a `Supersampling` of 2.
                const Vec4 sum =
                    colors[first] + colors[first + 1] + colors[first + size] + colors[first + size + 1];
                // Empty samples are zero, so dividing by the summed alpha keeps them from
                // darkening the edge. With three of four covered, the colour is the mean of the
                // three and alpha is 0.75.
                if (sum.a > 0) icon.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
            }
        }
    }

private:
    static Vec4 Sample(const engine::Texture* texture, Vec2 uv) {
        if (!texture) return Vec4(1);
        const engine::Bitmap& bitmap = texture->Pixels();
        // Just under 1, so that a coordinate of 1 picks the last texel and not one past the end.
        const glm::ivec2 texel = glm::clamp(uv, 0.f, 0.9999f) * Vec2(bitmap.width, bitmap.height);
        return Unpack(bitmap.pixels[texel.y * bitmap.width + texel.x]);
    }

    void Plot(int index, float depth, Vec4 color) {
        // A see-through texel leaves no depth either, so what lies behind it can still be painted.
        if (depth >= depths[index] || color.a < 0.5f) return;
        depths[index] = depth;
        colors[index] = Vec4(Vec3(color), 1);
    }

    int size;
    std::vector<Vec4>& colors;
    std::vector<float>& depths;
};

}  // namespace

IconCanvas::IconCanvas(int size) : size(size) {
    colors.reserve(size * size * Supersampling * Supersampling);
    depths.reserve(colors.capacity());
}

engine::Bitmap PaintIcon(const Model& model, int size) {
    IconCanvas canvas(size);
    engine::Bitmap icon(size, size);
    PaintIcon(model, canvas, icon);
    return icon;
}

// `icon` must be no larger than the canvas, as `Resolve` reads four samples for each of its
// pixels.
void PaintIcon(const Model& model, IconCanvas& canvas, engine::Bitmap& icon) {
    Raster raster(canvas);
    const auto vertices = Project(*model.mesh, canvas.size * Supersampling);
    for (std::size_t slot = 0; slot < model.materials.size(); ++slot) {
        const auto& indices = model.mesh->slots[slot];
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            raster.Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]],
                        model.materials[slot]->texture.get());
        }
    }
    raster.Resolve(icon);
}

Model MakeDrum(Color color, char32_t pictogram) {
    constexpr int Sides = 24;
    return MakeModel([&](const Shaper& m) {
        m.Cylinder({}, 0.3f, 0.8f, Grounded(color), Sides);
        for (const float height : {0.f, 0.16f, 0.61f, 0.78f})
            m.Cylinder({0, height, 0}, 0.315f, 0.03f, Lighter(color, 0.2f), Sides);
        m.Cylinder({0.12f, 0.81f, 0}, 0.06f, 0.04f, palette::Steel);
        // The same turn as the view in `Project`, so the pictogram faces the viewer; the two must
        // change together.
        const Shaper face = m.At({0, 0.4f, 0}, {0, -22, 0});
        face.Flat({0, 0, -0.32f}, Ellipse(Vec2(0.18f), Sides), palette::White);
        face.Emoji({0, 0, -0.33f}, 0.25f, pictogram);
    });
}

}  // namespace content
