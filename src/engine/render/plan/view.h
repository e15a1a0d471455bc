#pragma once

#include <array>
#include <optional>

#include "engine/math/shapes.h"

namespace engine {

class Camera;

/// What a camera sees of the world in one picture. View space has the eye at the origin, looking along z.
class View {
public:
    View(const Camera& camera, Vec2 size);

    /// False only when the box lies wholly outside the picture.
    bool MaySee(const Bounds& bounds) const;
    /// How many pixels the box's diagonal would span at its distance.
    float PixelsAcross(const Bounds& bounds) const;
    /// From the eye to the nearest point of the box, in metres.
    float NearestDistance(const Bounds& bounds) const;
    /// Holds the whole box; nothing when the box reaches behind the near plane.
    std::optional<Rect> PixelsAround(const Bounds& boundsInView) const;

    Rect Pixels() const { return {0, 0, size.x, size.y}; }
    Vec3 ToView(Vec3 point) const { return worldToView * Vec4(point, 1); }
    Vec2 ToPixels(Vec3 pointInView) const {
        return size / 2.f + Vec2(pointInView) * (focalLength / pointInView.z);
    }
    /// Where the line between two points in view space passes the near plane.
    Vec3 NearCrossing(Vec3 a, Vec3 b) const { return glm::mix(a, b, (nearPlane - a.z) / (b.z - a.z)); }

    Vec2 size;          ///< Pixels.
    float focalLength;  ///< Pixels to a metre at a depth of one metre.
    float nearPlane;
    Vec3 eye;
    Mat4 viewToWorld;
    Mat4 worldToView;
    Mat4 worldToClip;

private:
    std::array<Vec4, 6> planes;  ///< Facing inward.
};

}  // namespace engine
