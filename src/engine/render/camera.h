#pragma once

#include "engine/math/shapes.h"
#include "engine/render/listing.h"
#include "engine/scene/component.h"

namespace engine {

/// A view along its node's forward axis. Screen points are in pixels from the bottom left.
class Camera final : public Component {
public:
    float fieldOfView = 60;  ///< Vertical.
    float nearPlane = 0.05f;
    float farPlane = 400;
    int priority = 0;

    /// The one that is drawn: the active, enabled camera of the highest priority, the latest among equals.
    static Ref<Camera> Main();

    Ray ScreenPointToRay(Vec2 point) const;
    /// `depth` is along the forward axis.
    Vec3 ScreenToWorld(Vec2 point, float depth) const;
    /// z is the depth, negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;

private:
    void OnEnable() override { listing.MoveToEnd(); }
    /// Pixels to a metre at a depth of one metre.
    float FocalLength() const;

    Listing<Camera> listing{this};
};

}  // namespace engine
