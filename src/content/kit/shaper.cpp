/*
 * Turns solids, outlines, pictures and shadows into the vertices, triangles, material slots and
 * colliders of one Draft. A Shaper is a small view of that draft: At, Scaled, With and their like
 * return a changed copy, and the copies write to the same draft. Solids hand points and faces to
 * Surface, which works out the normals, except for bevelled boxes, which set their own; flat
 * pictures and shadows go through Face with a single normal. Everything ends in AddVertex and
 * AddPolygon, where the transform and mirroring are applied. Corners must be ordered so that their
 * AreaVector points outwards.
 */
#include "content/kit/shaper.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "content/kit/pictures.h"

namespace content {

using engine::Normalized;
using engine::Vec4;

namespace {

/// The cosine of the sharpest edge that is still smoothed.
constexpr float SmoothEdge = 0.45f;
/// Keeps a shadow clear of the ground and above every coat painted on it: the delivery pad's stencil lies
/// 16 mm up.
constexpr float ShadowLift = 0.02f;

using Ring = std::vector<Vec3>;

/// Twice the polygon's area, along its normal.
template <class Corners, class Position>
Vec3 AreaVector(const Corners& corners, Position position) {
    // Adds up a fan of triangles from the first corner. Triangles that fold back count negative,
    // so the result also holds for outlines with hollows. The unit square (0, 0), (1, 0), (1, 1),
    // (0, 1) gives (0, 0, 2).
    Vec3 sum;
    const Vec3 first = position(corners[0]);
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(position(corners[i - 1]) - first, position(corners[i]) - first);
    return sum;
}

Vec3 AreaVector(const Ring& ring) {
    return AreaVector(ring, [](Vec3 point) { return point; });
}

Vec3 Middle(const Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3()) / static_cast<float>(ring.size());
}

/// The quads between consecutive rings of `size` points.
std::vector<std::vector<int>> Skin(int rings, int size) {
    // The last point of a ring joins its first: with 4 points to a ring, the fourth quad is {3, 0,
    // 4, 7}.
    std::vector<std::vector<int>> faces;
    for (int start = 0; start < (rings - 1) * size; start += size) {
        for (int i = 0; i < size; ++i) {
            const int a = start + i, b = start + (i + 1) % size;
            faces.push_back({a, b, b + size, a + size});
        }
    }
    return faces;
}

/// Triangles that close a flat ring whose points are numbered from `first`.
void AddCap(std::vector<std::vector<int>>& faces, const Ring& ring, int first, bool reversed) {
    // Turns the ring so that it can be triangulated in x and y. The factor lengthens the area
    // vector without turning it, so that even a tiny cap has a length well away from zero to
    // normalize. The crooked up direction is not parallel to a cap that faces along an axis, where
    // the rotation would be undefined.
    const engine::Quat flatten =
        glm::conjugate(engine::LookRotation(Normalized(AreaVector(ring) * 1e4f), {0.1f, 1, 0.3f}));
    Contour contour;
    for (Vec3 point : ring) contour.emplace_back(flatten * point);
    for (auto [a, b, c] : Triangulate(contour)) {
        if (reversed) std::swap(b, c);
        faces.push_back({first + a, first + b, first + c});
    }
}

Ring Upright(const Contour& contour, Vec3 center) {
    Ring ring;
    for (Vec2 point : contour) ring.push_back(center + Vec3(point, 0));
    return ring;
}

/// The contour, running so that it faces -z.
Contour FacingViewer(Contour contour) {
    if (SignedArea(contour) > 0) std::reverse(contour.begin(), contour.end());
    return contour;
}

Vec2 SpritePoint(const engine::Sprite& sprite, Vec2 share) {
    return sprite.uv.Min() + sprite.uv.Size() * share;
}

Vec2 SizeAtHeight(const engine::Sprite& sprite, float height) {
    const Vec2 pixels = sprite.uv.Size() * Vec2(sprite.texture->Width(), sprite.texture->Height());
    return pixels * (height / pixels.y);
}

}  // namespace

// The new placement is multiplied on the right, so position and angles count in the frame that
// this shaper already has, and calls can be nested.
Shaper Shaper::At(Vec3 position, Vec3 eulerAngles) const {
    Shaper moved = *this;
    moved.SetTransform(transform * engine::ComposeMatrix(position, engine::FromEuler(eulerAngles), Vec3(1)));
    return moved;
}

Shaper Shaper::Scaled(Vec3 scale) const {
    Shaper scaled = *this;
    scaled.SetTransform(transform * engine::ComposeMatrix({}, {}, scale));
    return scaled;
}

// The second shaper mirrors in the plane x = 0. Its negative determinant makes AddPolygon swap
// corners, or the mirrored half would be inside out.
std::array<Shaper, 2> Shaper::BothSides() const {
    return {*this, Scaled({-1, 1, 1})};
}

// The finish is remembered beside the material because Showing needs it to find the textured
// material of the same kind. The overload that takes a material leaves the finish as it was.
Shaper Shaper::With(Finish newFinish) const {
    Shaper changed = With(SharedMaterial(newFinish));
    changed.finish = newFinish;
    return changed;
}

Shaper Shaper::With(engine::MaterialPtr newMaterial) const {
    Shaper changed = *this;
    changed.material = std::move(newMaterial);
    return changed;
}

Shaper Shaper::Faceted() const {
    Shaper changed = *this;
    changed.faceted = true;
    return changed;
}

Shaper Shaper::Solid() const {
    Shaper changed = *this;
    changed.solid = true;
    return changed;
}

// AddVertex projects the point after the transform, so a texture runs on unbroken across pieces
// placed with At.
Shaper Shaper::Projecting(Vec3 u, Vec3 v) const {
    Shaper changed = *this;
    changed.projectionU = u;
    changed.projectionV = v;
    return changed;
}

void Shaper::Box(Vec3 center, Vec3 size, Paint paint, float bevel) const {
    if (solid) Collider(center, size);
    const Vec3 half = size / 2.f;
    // The bevel stops at the smallest half extent; beyond that the flat sides would turn inside
    // out.
    if (bevel > 0) return BevelledBox(center, half, paint, std::min({bevel, half.x, half.y, half.z}));
    Ring points;
    // The bits of the index choose the side: 1 for x, 2 for y and 4 for z. Point 5 is therefore at
    // +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        points.push_back(center + half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    Surface(points, {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}},
            paint);
}

void Shaper::BevelledBox(Vec3 center, Vec3 half, Paint paint, float bevel) const {
    // Each corner has a vertex on each of its three sides. They keep the sides' normals, so bevels look
    // round.
    std::uint32_t vertex[8][3];
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = sign[axis];
            // With half extents of 1 and a bevel of 0.1, corner 7 gets its x vertex at (1, 0.9,
            // 0.9), its y vertex at (0.9, 1, 0.9) and its z vertex at (0.9, 0.9, 1).
            const Vec3 offset = sign * (half - bevel) + normal * bevel;
            const Color color = Mix(paint.bottom, paint.top, engine::InverseLerp(-half.y, half.y, offset.y));
            vertex[corner][axis] = AddVertex(center + offset, normal, color);
        }
    }
    const auto add = [this](std::vector<std::uint32_t> corners, bool reversed) {
        if (reversed) std::reverse(corners.begin(), corners.end());
        AddPolygon(corners);
    };
    // For each axis this adds the two sides that face along it and the four bevel strips that run
    // parallel to it. `u` and `v` follow the axis in cyclic order, so the side at the positive end
    // already faces outwards and the one at the negative end has to be reversed.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3, alongU = 1 << u, alongV = 1 << v, along = 1 << axis;
        for (int c : {0, along}) {
            add({vertex[c][axis], vertex[c + alongU][axis], vertex[c + alongU + alongV][axis],
                 vertex[c + alongV][axis]},
                c == 0);
        }
        for (int c : {0, alongU, alongV, alongU + alongV})
            add({vertex[c][u], vertex[c][v], vertex[c + along][v], vertex[c + along][u]},
                c == alongU || c == alongV);
    }
    // The small triangles that close the corners. Their x, y, z order faces outwards when an odd
    // number of signs is positive, as at corner 7, and is reversed when the number is even, as at
    // corner 0.
    for (int c = 0; c < 8; ++c)
        add({vertex[c][0], vertex[c][1], vertex[c][2]}, ((c ^ c >> 1 ^ c >> 2) & 1) == 0);
}

void Shaper::Block(Vec3 from, Vec3 to, Paint paint, float bevel) const {
    Box((from + to) / 2.f, glm::abs(to - from), paint, bevel);
}

// The profile begins and ends on the axis, which closes both ends. The collider is a box around
// the cylinder, not a round one. A bevel has to stay below the radius and half the height, or the
// profile would cross itself.
void Shaper::Cylinder(Vec3 base, float radius, float height, Paint paint, int sides, float bevel) const {
    if (solid) Collider(base + Vec3(0, height / 2, 0), {2 * radius, height, 2 * radius});
    if (bevel <= 0) return Lathe(base, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, paint, sides);
    const float inner = radius - bevel;
    Lathe(base, {{0, 0}, {inner, 0}, {radius, bevel}, {radius, height - bevel}, {inner, height}, {0, height}},
          paint, sides);
}

void Shaper::Ball(Vec3 center, Vec3 radii, Paint paint, int sides) const {
    // 16 sides give 9 bands from pole to pole. The poles are written as exact zeros, because the
    // sine of pi is not quite zero in floating point and Lathe compares with zero.
    const int bands = std::max(3, (sides + 1) / 2 + 1);
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < bands; ++i)
        profile.emplace_back(std::sin(engine::Pi * i / bands), -std::cos(engine::Pi * i / bands));
    profile.emplace_back(0, 1);
    At(center).Scaled(radii).Lathe({}, profile, paint, sides);
}

// The profile holds pairs of radius and height and must run from the bottom up on the outside:
// unlike Loft, nothing here turns faces that look inwards. The minus before `around.y` gives the
// quads from Skin their outward order.
void Shaper::Lathe(Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides) const {
    const Contour circle = Ellipse(Vec2(1), sides);
    Ring points;
    for (Vec2 step : profile) {
        for (Vec2 around : circle)
            points.push_back(base + Vec3(around.x * step.x, step.y, -around.y * step.x));
    }
    Faces faces = Skin(static_cast<int>(profile.size()), sides);
    // All points of a ring on the axis are one, which turns its quads into triangles.
    for (std::vector<int>& face : faces) {
        for (int& index : face) {
            // With 8 sides, index 13 is a point of ring 1 and becomes 8, the first of that ring.
            // The quad then names one point twice in a row, and `unique` drops the repeat. Sharing
            // one index also lets Surface smooth across all the triangles that meet at the pole.
            if (profile[index / sides].x == 0) index -= index % sides;
        }
        face.erase(std::unique(face.begin(), face.end()), face.end());
    }
    Surface(points, faces, paint);
}

// Centred on `center` along z. The contour may run either way round, since Loft turns the faces if
// need be. With a bevel, the two end faces shrink by as much as the rim steps back.
void Shaper::Extrude(Vec3 center, const Contour& contour, float depth, Paint paint, float bevel) const {
    const Vec3 half(0, 0, depth / 2), inner(0, 0, depth / 2 - bevel);
    if (bevel <= 0) return Loft({Upright(contour, center - half), Upright(contour, center + half)}, paint);
    const Contour face = Inset(contour, bevel);
    Loft({Upright(face, center - half), Upright(contour, center - inner), Upright(contour, center + inner),
          Upright(face, center + half)},
         paint);
}

// The contour's y becomes z. FacingViewer settles its direction first, because these faces go to
// Surface without Loft's check. Only the sides and the top are made, so the underside stays open.
void Shaper::Prism(Vec3 base, const Contour& contour, float height, Paint paint, float bevel) const {
    const Contour side = FacingViewer(contour);
    Ring points;
    const auto addRing = [&](const Contour& ring, float y) {
        for (Vec2 point : ring) points.push_back(base + Vec3(point.x, y, point.y));
    };
    addRing(side, 0);
    addRing(side, height - bevel);
    if (bevel > 0) addRing(Inset(side, bevel), height);
    const int size = static_cast<int>(side.size());
    Surface(points, Skin(static_cast<int>(points.size()) / size, size), paint);
    OnGround(base + Vec3(0, height, 0)).Flat({}, bevel > 0 ? Inset(side, bevel) : side, paint.top);
}

// Rings need the same number of points as the first, in matching order, and flat first and last
// rings for the caps.
void Shaper::Loft(const std::vector<Ring>& rings, Paint paint) const {
    Ring points;
    for (const Ring& ring : rings) points.insert(points.end(), ring.begin(), ring.end());
    const int size = static_cast<int>(rings[0].size());
    Faces faces = Skin(static_cast<int>(rings.size()), size);
    AddCap(faces, rings.front(), 0, true);
    AddCap(faces, rings.back(), static_cast<int>(points.size()) - size, false);

    // Adds up signed pyramids from the middle to the faces. Only the sign matters: a negative sum
    // means that the faces look inwards, and then all of them are turned. Callers may therefore
    // list rings and contours in either direction.
    const Vec3 middle = Middle(points);
    float volume = 0;
    for (const std::vector<int>& face : faces)
        volume +=
            glm::dot(points[face[0]] - middle, AreaVector(face, [&](int index) { return points[index]; }));
    if (volume < 0) {
        for (std::vector<int>& face : faces) std::reverse(face.begin(), face.end());
    }
    Surface(points, faces, paint);
}

void Shaper::Tube(const std::vector<Vec3>& path, float radius, Paint paint, int sides) const {
    std::vector<Ring> rings;
    // Slightly askew, so that it is not parallel to a path that runs along an axis; a parallel one
    // would leave nothing to build the first ring on.
    Vec3 across(0.02f, 0.01f, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A ring faces the mean of the directions before and after its point. At either end one of
        // the two differences is zero, so the ring lies square to the only segment there.
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
        const Vec3 along = Normalized(in + Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]));
        // Each ring keeps as near as it can to the one before, so the tube does not twist.
        across = Normalized(across - along * glm::dot(across, along));
        Ring& ring = rings.emplace_back();
        for (Vec2 point : Ellipse(Vec2(radius), sides))
            ring.push_back(path[i] + across * point.x + glm::cross(along, across) * point.y);
    }
    Loft(rings, paint);
}

// One-sided: the face looks towards -z, whichever way the contour runs.
void Shaper::Flat(Vec3 center, const Contour& contour, Paint paint) const {
    const Ring ring = Upright(FacingViewer(contour), center);
    Faces faces;
    AddCap(faces, ring, 0, false);
    Surface(ring, faces, paint);
}

void Shaper::Panel(Vec3 center, Vec2 size, Paint paint, float cornerRadius) const {
    Flat(center, RoundedRect(size, cornerRadius, cornerRadius > 0.15f ? 6 : 3), paint);
}

// A sprite's y runs down while the shape's runs up, hence the minus. The corners are listed so
// that the picture faces -z, as Flat does.
void Shaper::Decal(Vec3 center, Vec2 size, const engine::Sprite& sprite, Color tint) const {
    std::vector<Corner> corners;
    for (Vec2 share : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 offset = (share - 0.5f) * size;
        corners.push_back({center + Vec3(offset.x, -offset.y, 0), tint, SpritePoint(sprite, share)});
    }
    Showing(sprite).Face(corners);
}

void Shaper::Wrap(Vec3 center, float radius, float height, const engine::Sprite& sprite, float arc,
                  int sides) const {
    // The material matters only when a polygon picks its slot, so the vertices below can be added
    // through this shaper and the polygons through `label`.
    const Shaper label = Showing(sprite);
    for (int i = 0; i <= sides; ++i) {
        // `arc` is in degrees and is centred on -z: an arc of 90 runs from -45 to 45.
        const float share = static_cast<float>(i) / sides, angle = glm::radians(arc * (share - 0.5f));
        const Vec3 out(std::sin(angle), 0, -std::cos(angle)), middle = center + out * radius,
                                                              up(0, height / 2, 0);
        const auto bottom =
            AddVertex(middle - up, out, engine::colors::White, SpritePoint(sprite, {share, 1}));
        const auto top = AddVertex(middle + up, out, engine::colors::White, SpritePoint(sprite, {share, 0}));
        // A step adds exactly two vertices, so two less is the same edge one step back. Adding
        // other vertices inside the loop would break this.
        if (i > 0) label.AddPolygon({bottom - 2, top - 2, top, bottom});
    }
}

void Shaper::Text(Vec3 center, float height, std::string_view text, Color color) const {
    const engine::Sprite& sprite = Lettering(text);
    Decal(center, SizeAtHeight(sprite, height), sprite, color);
}

void Shaper::Emoji(Vec3 center, float height, char32_t codePoint) const {
    const engine::Sprite& sprite = Pictogram(codePoint);
    Decal(center, SizeAtHeight(sprite, height), sprite);
}

// All corners get the normal of the whole polygon. It need not have unit length, as AddVertex
// normalizes it.
void Shaper::Face(const std::vector<Corner>& corners) const {
    const Vec3 normal = AreaVector(corners, [](const Corner& corner) { return corner.position; });
    std::vector<std::uint32_t> indices;
    for (const Corner& corner : corners)
        indices.push_back(AddVertex(corner.position, normal, corner.color, corner.uv));
    AddPolygon(indices);
}

// A dark core with a rim that fades to nothing. Size 2 with softness 0.2 gives a core of 1.8 and
// an outer edge of 2.4, so the fade starts 0.1 inside the nominal edge and ends 0.2 outside it.
void Shaper::Shadow(Vec3 center, Vec2 size, float softness, float strength) const {
    const Vec2 core = glm::max(size - softness, Vec2(0.01f));
    const Contour inner = RoundedRect(core, 0), outer = RoundedRect(core + 3 * softness, 1.5f * softness, 2);
    const Shaper ground = With(Finish::Overlay).OnGround(center + Vec3(0, ShadowLift, 0));
    // Black, since over a surface darker than its colour a shadow of any other would add light.
    const Color shade = engine::colors::Black;
    // The core has 4 corners and the outer outline 3 points for each of them, 12 in all. The
    // remainders close the loop: for the last side, corner 4 is corner 0 and point 12 is point 0.
    const auto dark = [&](int i) { return Corner{Vec3(inner[i % 4], 0), shade.WithAlpha(strength)}; };
    const auto clear = [&](int i) { return Corner{Vec3(outer[i % 12], 0), shade.WithAlpha(0)}; };
    ground.Face({dark(3), dark(2), dark(1), dark(0)});
    for (int i = 0; i < 4; ++i)
        ground.Face(
            {dark(i), dark(i + 1), clear(3 * i + 3), clear(3 * i + 2), clear(3 * i + 1), clear(3 * i)});
}

// The box is stored with the transform applied, since the draft keeps no transforms.
void Shaper::Collider(Vec3 center, Vec3 size) const {
    draft->colliders.push_back(
        engine::Bounds{center - size / 2.f, center + size / 2.f}.Transformed(transform));
}

// The colour gradient runs from the lowest to the highest of these points, measured before the
// transform, so a tilted shape keeps its gradient along its own y.
void Shaper::Surface(const std::vector<Vec3>& points, const Faces& faces, Paint paint) const {
    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
    std::vector<Vec3> areas;
    std::vector<std::vector<std::size_t>> facesAt(points.size());
    for (const std::vector<int>& face : faces) {
        for (int index : face) facesAt[index].push_back(areas.size());
        areas.push_back(AreaVector(face, [&](int index) { return points[index]; }));
    }

    // Weighing by area keeps large faces flat and lets the small ones between them do the bending.
    const auto normalAt = [&](int index, Vec3 area) {
        // Adds up the areas of the faces around the point that are close enough in direction to
        // this one. Box sides meet at a cosine of 0 and stay sharp; neighbours on a 16-sided
        // cylinder meet at about 0.92 and are smoothed. The face itself passes the test, so the
        // sum is not zero.
        const float limit = (faceted ? 0.999f : SmoothEdge) * glm::length(area);
        Vec3 sum;
        for (std::size_t other : facesAt[index]) {
            if (glm::dot(areas[other], area) >= limit * glm::length(areas[other])) sum += areas[other];
        }
        return sum;
    };
    std::vector<std::vector<std::pair<Vec3, std::uint32_t>>> made(points.size());
    // Faces that arrive at the same normal share a vertex, while a sharp edge gets one vertex for
    // each side. Exact comparison works because the same faces are summed in the same order.
    const auto vertexAt = [&](int index, Vec3 normal) {
        for (const auto& [madeNormal, vertex] : made[index]) {
            if (madeNormal == normal) return vertex;
        }
        const float height = engine::InverseLerp(lowest->y, highest->y, points[index].y);
        const auto vertex = AddVertex(points[index], normal, Mix(paint.bottom, paint.top, height));
        return made[index].emplace_back(normal, vertex).second;
    };

    for (std::size_t face = 0; face < faces.size(); ++face) {
        // Faces without area have no direction, such as those between two rings that both lie on
        // the axis.
        if (glm::length(areas[face]) == 0) continue;
        std::vector<std::uint32_t> corners;
        for (int index : faces[face]) corners.push_back(vertexAt(index, normalAt(index, areas[face])));
        AddPolygon(corners);
    }
}

// Keeps the present material if it already shows the sprite's texture; otherwise it takes the
// shared one of the same finish.
Shaper Shaper::Showing(const engine::Sprite& sprite) const {
    return material->texture == sprite.texture ? *this : With(SharedMaterial(finish, sprite.texture));
}

// The fourth component is 0 for the normal, so that moving a shape does not bend it, and
// normalizing makes up for scales and for area vectors of any length.
std::uint32_t Shaper::AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv) const {
    const Vec3 point = transform * Vec4(position, 1);
    uv += Vec2(glm::dot(point, projectionU), glm::dot(point, projectionV));
    draft->mesh.vertices.push_back(
        {point, glm::normalize(Vec3(normalTransform * Vec4(normal, 0))), uv, color.Packed()});
    return static_cast<std::uint32_t>(draft->mesh.vertices.size() - 1);
}

// A fan from the first corner, so polygons must be convex or at least wholly visible from it.
// Under a mirroring transform the last two corners of each triangle swap places, which keeps the
// front outside.
void Shaper::AddPolygon(const std::vector<std::uint32_t>& corners) const {
    std::vector<std::uint32_t>& slot = Slot();
    for (std::size_t i = 2; i < corners.size(); ++i)
        slot.insert(slot.end(), {corners[0], corners[mirrored ? i : i - 1], corners[mirrored ? i - 1 : i]});
}

// `materials` and `slots` run in parallel, so both must grow together. Materials are compared by
// pointer: two equal but separate ones take two slots.
std::vector<std::uint32_t>& Shaper::Slot() const {
    const auto known = std::find(draft->materials.begin(), draft->materials.end(), material);
    if (known != draft->materials.end()) return draft->mesh.slots[known - draft->materials.begin()];
    draft->materials.push_back(material);
    return draft->mesh.slots.emplace_back();
}

// The three fields must change together, so changes of transform belong here. Normals use the
// inverse transpose, which keeps them square to the surface under uneven scales; a scale of zero
// on an axis would have no inverse.
void Shaper::SetTransform(const engine::Mat4& matrix) {
    transform = matrix;
    normalTransform = glm::transpose(glm::inverse(matrix));
    mirrored = glm::determinant(matrix) < 0;
}

}  // namespace content
