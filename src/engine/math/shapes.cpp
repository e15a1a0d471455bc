/*
 * Computes the box around a transformed box and the overlap of two rectangles.
 */
#include "engine/math/shapes.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.f;
    // Absolute values add up each axis's greatest reach, so mirrored or turned axes can't shrink
    // the box.
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    const Vec2 size = glm::max(glm::min(Max(), other.Max()) - low, 0.f);
    return {low.x, low.y, size.x, size.y};
}

}  // namespace engine
