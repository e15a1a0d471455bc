/*
 * Swaps groups of models for plain boxes. `Find` groups the view's models by their `block`, judges
 * each group by its size in the picture, takes the models of the far ones out of the caller's list
 * and lists boxes to draw instead. A box is a unit mesh stretched by a matrix, with the
 * `MeanColor` of a model at its corners, and is kept in `looks` for later pictures. The listed
 * blocks point into this object, and their matrices hold only until the next `Find`.
 */
#include "engine/render/plan/far_blocks.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Color Unpacked(std::uint32_t packed) {
    // Red lies in the lowest byte: 0xFF000080 gives red 128 / 255, about 0.5, no green or blue,
    // and alpha 1.
    const auto channel = [packed](int index) { return (packed >> 8 * index & 0xFF) / 255.f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

/// The mean of the texture's pixels within the box of the three points, which a label's or a decal's few
/// triangles cover whole.
Color MeanWithin(const Texture& texture, Vec2 a, Vec2 b, Vec2 c) {
    const Bitmap& pixels = texture.Pixels();
    if (pixels.width == 0 || pixels.height == 0) return colors::White;
    const Vec2 size(pixels.width, pixels.height);
    // The range is clamped to the picture and is at least one pixel wide, so even three equal
    // points find a colour. In a picture 64 wide, 0.25 to 0.5 covers columns 16 to 31.
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)) * size)),
                                       glm::ivec2(0), glm::ivec2(size) - 1);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)) * size)), from + 1, glm::ivec2(size));
    Vec4 sum(0);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color pixel = pixels.At(x, y);
            // Weighed by alpha, so that clear pixels do not tint the mean; `w` gathers the
            // weights.
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * pixel.a;
        }
    }
    return sum.w > 0 ? Color(sum.x / sum.w, sum.y / sum.w, sum.z / sum.w) : colors::White;
}

/// The five faces of the box from 0 to 1 on each axis that can be seen from above and around.
Mesh MakeOpenBox(Color color) {
    Mesh box;
    auto& indices = box.slots.emplace_back();
    const std::uint32_t packed = color.WithAlpha(1).Packed();
    for (Vec3 normal : {axis::Right, -axis::Right, axis::Up, axis::Forward, -axis::Forward}) {
        // Must not be parallel to the normal, or the cross product below would be zero.
        const Vec3 up = normal.y == 0 ? axis::Up : axis::Forward;
        const Vec3 right = glm::cross(normal, up);
        const Vec3 center = Vec3(0.5f) + normal / 2.f;
        // Comes before the corners are added, while the vertex count is still the number of the
        // face's first corner.
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(box.vertices.size() + corner);
        for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
            box.vertices.push_back({center + (right * corner.x + up * corner.y) / 2.f, normal, {}, packed});
    }
    return box;
}

}  // namespace

// Only opaque slots that have a material count; without any the colour is white. Red over an area
// of 3 and blue over 1 give (0.75, 0, 0.25).
Color MeanColor(const Mesh& mesh, const std::vector<MaterialPtr>& materials) {
    Vec3 sum(0);
    float area = 0;
    for (std::size_t slot = 0; slot < mesh.slots.size() && slot < materials.size(); ++slot) {
        const Material* material = materials[slot].get();
        if (!material || material->blend != Blend::Opaque) continue;
        const auto& indices = mesh.slots[slot];
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const Vertex& a = mesh.vertices[indices[first]];
            const Vertex& b = mesh.vertices[indices[first + 1]];
            const Vertex& c = mesh.vertices[indices[first + 2]];
            // Twice the true area, but the factor cancels in the final division.
            const float triangleArea =
                glm::length(glm::cross(b.position - a.position, c.position - a.position));
            Color color = material->color * Unpacked(a.color);
            if (material->texture) color = color * MeanWithin(*material->texture, a.uv, b.uv, c.uv);
            sum += Vec3(color.r, color.g, color.b) * triangleArea;
            area += triangleArea;
        }
    }
    return area > 0 ? Color(sum.x / area, sum.y / area, sum.z / area) : colors::White;
}

void FarBlocks::Find(const View& view, const Detail& detail, std::vector<const Model*>& models) {
    groups.clear();
    matrices.clear();
    blocks.clear();
    if (detail.blockPixels <= 0) return;
    for (const Model* model : models) {
        if (!model->block) continue;
        // The first model listed for a key starts the group and later lends it its frame, mesh and
        // materials.
        const auto [found, isNew] =
            groups.try_emplace(model->block, Group{model->bounds, model->blockBounds, model});
        Group& group = found->second;
        if (!isNew) {
            group.bounds = group.bounds.United(model->bounds);
            group.local = group.local.United(model->blockBounds);
        }
        if (!model->behindOthers)
            group.narrowestInFront = std::min(group.narrowestInFront, view.PixelsAcross(model->bounds));
    }
    for (const Outline* outline : Listing<Outline>::All()) {
        if (!outline->IsActiveAndEnabled()) continue;
        const auto group = groups.find(outline->GetNode().GetInParents<OneBlockAfar>().Get());
        if (group != groups.end()) group->second.outlined = true;
    }
    // A group whose front things would be left out for their size is drawn as its block, so that a shelf
    // in the picture never stands bare. Near or outlined, a narrow group keeps its goods only where some of
    // its front things show, since what stands behind them is left out sooner.
    std::size_t farCount = 0;
    for (auto& [key, group] : groups) {
        // Infinity means that no model of the group counted as in front. Its width alone then
        // decides, even if it is outlined or near.
        const bool showsFront = group.narrowestInFront < std::numeric_limits<float>::infinity();
        const bool keptWhole =
            showsFront && (group.outlined || view.NearestDistance(group.bounds) < detail.wholeWithinMetres);
        // With `smallestPixels` 3 and `blockPixels` 40, a distant group 30 wide whose front things
        // are 5 wide becomes a block unless outlined. If one of them is only 2 wide, it does so
        // even when outlined or near.
        farCount += group.far = group.narrowestInFront < detail.smallestPixels ||
                                (!keptWhole && view.PixelsAcross(group.bounds) < detail.blockPixels);
    }
    if (farCount == 0) return;

    std::erase_if(models, [&](const Model* model) { return model->block && groups.at(model->block).far; });
    // The blocks point into the matrices, which must not move.
    matrices.reserve(farCount);
    for (const auto& [key, group] : groups) {
        if (!group.far) continue;
        const Vec3 size = group.local.Size();
        if (std::min({size.x, size.y, size.z}) <= 0) continue;
        // Stretches the unit box to the group's size and moves it to its least corner, before the
        // frame is applied: with `min` (1, 0, 2) and size (2, 3, 1), corner (1, 1, 1) lands at (3,
        // 3, 3).
        const Mat4& matrix = matrices.emplace_back(group.first->blockFrame *
                                                   ComposeMatrix(group.local.min, Quat(1, 0, 0, 0), size));
        blocks.push_back({&PatchFor(*group.first), MaterialFor(*group.first), &matrix, group.bounds});
    }
}

// A missing material counts as lit.
const Material* FarBlocks::MaterialFor(const Model& model) const {
    const auto& materials = model.renderer->Materials();
    return materials.empty() || !materials.front() || materials.front()->lit ? &lit : &unlit;
}

const Patch& FarBlocks::PatchFor(const Model& model) {
    const auto& mesh = model.renderer->SharedMesh();
    const auto& materials = model.renderer->Materials();
    const MaterialPtr first = materials.empty() ? nullptr : materials.front();
    // Growth of the map does not move its elements, so patches handed out earlier stay where they
    // are.
    auto& known = looks[mesh.get()];
    const auto look = std::ranges::find(known, first, &Look::material);
    if (look != known.end()) return look->patch;
    return known.emplace_back(mesh, first, CutIntoPatches(MakeOpenBox(MeanColor(*mesh, materials))).front())
        .patch;
}

}  // namespace engine
