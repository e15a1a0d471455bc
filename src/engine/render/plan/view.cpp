/*
 * Derives the matrices, focal length and clip planes from a camera and a picture size once, in the
 * constructor; the queries only read them.
 */
#include "engine/render/plan/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

View::View(const Camera& camera, Vec2 size)
    : size(size), nearPlane(camera.nearPlane), eye(camera.GetNode().Position()) {
    const Mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), size.x / size.y, nearPlane, camera.farPlane);
    // A field of view of 90 degrees at a height of 1080 gives 540.
    focalLength = projection[1].y * size.y / 2;
    viewToWorld = ComposeMatrix(eye, camera.GetNode().Rotation(), Vec3(1));
    worldToView = glm::inverse(viewToWorld);
    worldToClip = projection * worldToView;

    // A point is inside when each clip coordinate lies between -w and w, so w plus or minus a row
    // gives a plane. Only the sign is used, so the planes need no normalizing.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::MaySee(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 reach = bounds.max - center;
    return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal: a centre at -3 with a reach of 2
        // gives -1, wholly outside.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

float View::PixelsAcross(const Bounds& bounds) const {
    return glm::length(bounds.Size()) * focalLength /
           std::max(glm::distance(bounds.Center(), eye), nearPlane);
}

float View::NearestDistance(const Bounds& bounds) const {
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
}

std::optional<Rect> View::PixelsAround(const Bounds& boundsInView) const {
    const auto [low, high] = boundsInView;
    if (low.z < nearPlane) return std::nullopt;
    // A negative coordinate lies farthest out at the near depth, a positive one at the far depth,
    // so both are tried.
    const Vec2 from = glm::min(ToPixels(low), ToPixels({low.x, low.y, high.z}));
    const Vec2 to = glm::max(ToPixels(high), ToPixels({high.x, high.y, low.z}));
    return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace engine
