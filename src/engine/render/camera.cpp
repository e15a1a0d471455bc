/*
 * Picks the main camera and converts between screen pixels and world positions with a pinhole
 * model, in which one focal length in pixels serves both axes.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/ext/quaternion_common.hpp>

#include "engine/platform/application.h"
#include "engine/scene/node.h"

namespace engine {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Listing<Camera>::All()) {
        // Enabling a camera moves it to the end of the listing, so `>=` lets the one enabled last
        // win a tie.
        if (camera->IsActiveAndEnabled() && (!main || camera->priority >= main->priority)) main = camera;
    }
    return main;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 eye = GetNode().Position();
    return {eye, Normalized(ScreenToWorld(point, 1) - eye)};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    const Vec2 slope = (point - Screen().Size() / 2.f) / FocalLength();
    return GetNode().Position() + GetNode().Rotation() * (Vec3(slope, 1) * depth);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The conjugate of a unit quaternion is its inverse, which turns world directions into the
    // camera's space.
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the eye has no slope and is put at the screen's centre.
    const Vec2 slope = seen.z == 0 ? Vec2() : Vec2(seen) / seen.z;
    return {Screen().Size() / 2.f + slope * FocalLength(), seen.z};
}

float Camera::FocalLength() const {
    // At 720 pixels high and 60 degrees this is 360 / tan(30°), about 624.
    return Screen().Size().y / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

}  // namespace engine
