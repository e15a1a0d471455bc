#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace game {

/// Bobs between its starting place and a point beside it.
class MovingObject final : public engine::Component {
public:
    float moveTime = 0.4f;
    engine::Vec3 maxMove{0, -1, 0};

private:
    void OnStart() override;
    void MoveBetween(engine::Vec3 from, engine::Vec3 to);
};

/// Spins about its own axes.
class RotatingObject final : public engine::Component {
public:
    engine::Vec3 rotateSpeed;  ///< Degrees a second.

private:
    void OnFrame() override;
};

/// Pulses between its starting scale and a larger one.
class ScaledObject final : public engine::Component {
public:
    float MaxScale = 1.1f;
    float ScaleTime = 0.4f;
    bool Autoscale = false;

    /// Stopping leaves the scale where it is.
    void SetScaling(bool scaling);

private:
    void OnCreate() override;
    void OnStart() override;
    void Pulse(bool scaleUp);

    engine::Vec3 baseScale{1};
    engine::Tween tw;
};

/// Slides from one place to another while it is enabled.
class MoveTween final : public engine::Component {
public:
    bool localMove = false;
    engine::Vec3 startPosition;
    engine::Vec3 targetPosition;
    float duration = 0.5f;
    bool loop = false;  ///< Back and forth without end.
    engine::Ease ease = engine::Ease::InOutQuad;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Tween tweener;
};

/// Carries a node through a row of waypoints.
class WaypointsFollower final : public engine::Component {
public:
    enum class PathType { Straight, Curved };

    engine::Ref<engine::Node> follower;
    std::vector<engine::Ref<engine::Node>> waypoints;
    float duration = 1;
    PathType pathType = PathType::Straight;
    int resolution = 10;  ///< Samples between two waypoints of a curved path.

    void CreateWaypointsFollow();
    void Pause() { tweener.Pause(); }
    void Resume() { tweener.Resume(); }

private:
    engine::Tween tweener;
};

/// Adapts its scale to the shape of the screen.
class ScreenAspectScaler final : public engine::Component {
public:
    engine::Vec2 referenceScreenSize{1920, 1080};
    engine::Vec3 referenceScale{1};
    float scale = 1;  ///< Added for each unit by which height over width falls short of the reference's.

private:
    void OnLateFrame() override;

    float lastAspectRatio = 0;
};

}  // namespace game
