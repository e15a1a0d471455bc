#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    Bounds United(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest bounds around this box after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// Of zero size when the two do not meet.
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
