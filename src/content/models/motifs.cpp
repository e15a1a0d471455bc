/*
 * Holds the shapes that several models draw in common, from flat signs to small solids. Flat ones
 * are stacked towards -z in steps of `Coat`, so the order of the layers is set by their depth.
 * Solids stand on the base they are given.
 */
#include "content/models/motifs.h"

#include <cmath>

namespace content {

using namespace palette;

Contour DropContour(float height) {
    constexpr int Steps = 10;
    const float radius = 0.35f * height;
    Contour drop{{0, height / 2}};
    for (int i = 0; i <= Steps; ++i) {
        // Measured from the top of a circle that touches the bottom. The tip is 0.65 of the height
        // above its centre and the radius is 0.35, so tangents from the tip meet it at about 57
        // degrees. Starting at 58 and ending at 302 makes the straight sides run smoothly into the
        // arc.
        const float angle = glm::radians(58 + 244.f * i / Steps);
        drop.emplace_back(radius * std::sin(angle), radius * (1 + std::cos(angle)) - height / 2);
    }
    return drop;
}

void ShapeDisc(const Shaper& m, Vec3 center, float radius, Paint paint) {
    m.Flat(center, Ellipse(Vec2(radius), radius > 0.15f ? 24 : 12), paint);
}

void ShapeLogo(const Shaper& m, Vec3 center, float radius) {
    ShapeDisc(m, center, radius, White);
    m.Flat(center + Vec3(0, 0.06f * radius, -Coat), DropContour(1.45f * radius), {Orange, Yellow});
    m.Flat(center + Vec3(0, -0.16f * radius, -2 * Coat), DropContour(0.6f * radius), White);
}

void ShapePoster(const Shaper& m, Vec3 center, Vec2 size, Color color, char32_t pictogram) {
    // Border, corners and picture follow the shorter side, so the disc, 0.82 of it across, fits
    // either way up.
    const float side = std::min(size.x, size.y);
    m.Panel(center, size + 0.08f * side, White, 0.09f * side);
    m.Panel(center - Vec3(0, 0, Coat), size, {color, Lighter(color, 0.2f)}, 0.06f * side);
    ShapeDisc(m, center - Vec3(0, 0, 2 * Coat), 0.41f * side, Lighter(color, 0.7f));
    m.Emoji(center - Vec3(0, 0, 3 * Coat), 0.58f * side, pictogram);
}

void ShapeBollard(const Shaper& m, Vec3 base) {
    m.Lathe(base, {{0.07f, 0}, {0.07f, 0.55f}}, Grounded(Yellow), 8);
    m.Lathe(base, {{0.07f, 0.55f}, {0.07f, 0.67f}}, Ink, 8);
    m.Lathe(base, {{0.07f, 0.67f}, {0.07f, 0.8f}, {0.04f, 0.85f}, {0, 0.86f}}, Yellow, 8);
}

void ShapeParcel(const Shaper& m, Vec3 base, Vec3 size, float yaw) {
    const Shaper parcel = m.At(base, {0, yaw, 0});
    parcel.Box({0, size.y / 2, 0}, size, Grounded(Lighter(Wood, 0.12f)));
    parcel.OnGround({0, size.y + Coat, 0}).Panel({}, {0.08f, size.z}, Cream);
    // Its upper edge meets the top edge of the box, where the strip above ends, so the two look
    // like one folded tape.
    parcel.Panel({0, size.y - 0.06f, -size.z / 2 - Coat}, {0.08f, 0.12f}, Cream);
    parcel.Panel({size.x / 4, size.y / 3, -size.z / 2 - Coat}, {size.x / 4, size.y / 4}, White);
}

void ShapePotPlant(const Shaper& m, Vec3 base, float height) {
    constexpr int Leaves = 9;
    // All sizes below are for a plant of height 1.
    const Shaper plant = m.At(base).Scaled(Vec3(height));
    plant.Lathe({}, {{0.11f, 0}, {0.16f, 0.3f}, {0.14f, 0.3f}}, Grounded(White), 10);
    plant.Lathe({}, {{0.14f, 0.3f}, {0, 0.27f}}, Darker(Wood, 0.6f), 10);
    for (int i = 0; i < Leaves; ++i) {
        const Shaper leaf =
            plant.At({0, 0.26f, 0}, {5 + 4.f * i, 137.f * i, 0}).Scaled({1, 1 - 0.045f * i, 0.3f});
        leaf.Faceted().Lathe({}, {{0.01f, 0}, {0.075f, 0.45f}, {0, 0.76f}}, {Darker(Green, 0.45f), Green}, 4);
    }
}

// Returns the same node, so that a child can be added, hidden and stored in one expression.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

}  // namespace content
