#pragma once

#include <string_view>
#include <vector>

#include "content/kit/contour.h"
#include "content/kit/materials.h"
#include "content/palette.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// One colour, or two that blend from the bottom of a shape to its top.
struct Paint {
    constexpr Paint(Color color) : bottom(color), top(color) {}
    constexpr Paint(Color bottom, Color top) : bottom(bottom), top(top) {}

    Color bottom;
    Color top;
};

/// Darker towards the bottom, which makes a thing look as if it stood on something.
constexpr Paint Grounded(Color color, float amount = 0.2f) {
    return {Darker(color, amount), color};
}

/// What has been shaped so far. Slots are numbered in the order in which materials first got a shape.
struct Draft {
    engine::Mesh mesh;
    std::vector<engine::MaterialPtr> materials;
    std::vector<engine::Bounds> colliders;
};

/// Adds shapes to a draft. It is a cheap value: `At`, `With` and their like give a changed copy that works on
/// the same draft, so `m.At(hub, {0, 0, 90}).With(Finish::Glossy).Cylinder(...)` leaves `m` as it was.
class Shaper {
public:
    explicit Shaper(Draft& draft) : draft(&draft) {}

    Shaper At(Vec3 position, Vec3 eulerAngles = {}) const;
    Shaper Scaled(Vec3 scale) const;
    /// This and its mirror image across x = 0: `for (Shaper side : m.BothSides())`.
    std::array<Shaper, 2> BothSides() const;
    /// Flat shapes then lie on the ground at `position`, their top towards +z.
    Shaper OnGround(Vec3 position = {}) const { return At(position, {90, 0, 0}); }
    Shaper With(Finish finish) const;
    Shaper With(engine::MaterialPtr material) const;
    /// Every face is lit as the plane that it is; otherwise gentle edges are smoothed.
    Shaper Faceted() const;
    /// Boxes, blocks and cylinders also get a collider, which stays upright and along the axes.
    Shaper Solid() const;
    /// A point's texture coordinates are then its dot products with `u` and `v`, in the model's space.
    Shaper Projecting(Vec3 u, Vec3 v) const;

    /// 44 triangles, or 12 without a bevel.
    void Box(Vec3 center, Vec3 size, Paint paint, float bevel = 0) const;
    /// A box by two opposite corners.
    void Block(Vec3 from, Vec3 to, Paint paint, float bevel = 0) const;
    void Cylinder(Vec3 base, float radius, float height, Paint paint, int sides = 12, float bevel = 0) const;
    void Ball(Vec3 center, Vec3 radii, Paint paint, int sides = 10) const;
    /// Turns (radius, height) points round the upright through `base`. A rising line faces outwards.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, Paint paint, int sides = 12) const;
    /// A contour in x and y, given a thickness of `depth` around `center`.
    void Extrude(Vec3 center, const Contour& contour, float depth, Paint paint, float bevel = 0) const;
    /// A contour in x and z, raised from `base`, without an underside. The bevel is on the top edge.
    void Prism(Vec3 base, const Contour& contour, float height, Paint paint, float bevel = 0) const;
    /// A closed skin over flat rings that have equally many points.
    void Loft(const std::vector<std::vector<Vec3>>& rings, Paint paint) const;
    void Tube(const std::vector<Vec3>& path, float radius, Paint paint, int sides = 6) const;

    /// A flat shape in x and y that faces -z, like all below: it is seen by one who looks along +z.
    void Flat(Vec3 center, const Contour& contour, Paint paint) const;
    void Panel(Vec3 center, Vec2 size, Paint paint, float cornerRadius = 0) const;
    void Decal(Vec3 center, Vec2 size, const engine::Sprite& sprite,
               Color tint = engine::colors::White) const;
    /// A decal bent over `arc` degrees of the upright cylinder round `center`.
    void Wrap(Vec3 center, float radius, float height, const engine::Sprite& sprite, float arc = 180,
              int sides = 6) const;
    /// One line of heavy lettering whose bitmap is `height` high.
    void Text(Vec3 center, float height, std::string_view text, Color color) const;
    /// A pictogram of the emoji font.
    void Emoji(Vec3 center, float height, char32_t codePoint) const;

    /// A convex face with a colour, and perhaps a `uv`, at each corner. It faces along the cross product of
    /// its first two edges.
    struct Corner {
        Vec3 position;
        Color color;
        Vec2 uv;
    };
    void Face(const std::vector<Corner>& corners) const;

    /// A soft dark patch on the ground that fades out over `softness` beyond a footprint of `size`.
    void Shadow(Vec3 center, Vec2 size, float softness = 0.25f, float strength = 0.35f) const;
    /// A collider with nothing to see.
    void Collider(Vec3 center, Vec3 size) const;

private:
    /// Convex faces as indices into a list of points.
    using Faces = std::vector<std::vector<int>>;

    void Surface(const std::vector<Vec3>& points, const Faces& faces, Paint paint) const;
    void BevelledBox(Vec3 center, Vec3 half, Paint paint, float bevel) const;
    Shaper Showing(const engine::Sprite& sprite) const;
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv = {}) const;
    void AddPolygon(const std::vector<std::uint32_t>& corners) const;
    std::vector<std::uint32_t>& Slot() const;
    void SetTransform(const engine::Mat4& matrix);

    Draft* draft;
    engine::Mat4 transform;
    engine::Mat4 normalTransform;
    engine::MaterialPtr material = SharedMaterial(Finish::Matte);
    Vec3 projectionU;
    Vec3 projectionV;
    Finish finish = Finish::Matte;
    bool mirrored = false;
    bool faceted = false;
    bool solid = false;
};

}  // namespace content
