#pragma once

#include <optional>

#include "engine/math/shapes.h"

namespace engine {

/// A box or a capsule at a pose. A capsule stands along its y axis; a sphere is one without a middle part.
struct Solid {
    enum class Kind { Box, Capsule };

    /// Where a ray's line passes through a solid.
    struct Crossing {
        float enter;  ///< Negative when the ray starts inside or beyond the solid.
        float leave;
        Vec3 normal;  ///< Where it enters.
    };

    Kind kind = Kind::Box;
    Pose pose;
    Vec3 halfSize;  ///< Of the box, or of the box round the capsule, whose radius is x.

    /// True when scaling has left nothing of it.
    bool IsEmpty() const;
    Bounds WorldBounds() const;
    std::optional<Crossing> Cross(const Ray& ray) const;
    /// `point` itself when that is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The shortest level move that takes a point inside to the side of the box round the solid.
    Vec3 WayOut(Vec3 point) const;
};

}  // namespace engine
