/*
 * Moves, turns and scales nodes, partly through tweens and partly frame by frame. The endless
 * back-and-forth motions either start a new tween whenever one completes or use a looping one.
 * Handles to running tweens are kept where a motion can be stopped or restarted.
 */
#include "game/utility/motions.h"

#include "base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace game {

namespace tween = engine::tween;

void MovingObject::OnStart() {
    MoveBetween(GetNode().LocalPosition(), GetNode().LocalPosition() + maxMove);
}

void MovingObject::MoveBetween(engine::Vec3 from, engine::Vec3 to) {
    // Swapping the ends on completion sends the node back and forth for good. The callback holds a
    // reference that it tests, since the component may be gone by then.
    tween::LocalMove(GetNode(), to, moveTime).OnComplete([self = engine::Ref<MovingObject>(this), from, to] {
        if (self) self->MoveBetween(to, from);
    });
}

void RotatingObject::OnFrame() {
    // Scaled by the frame's duration, so the turning speed does not depend on the frame rate.
    GetNode().SetLocalRotation(GetNode().LocalRotation() *
                               engine::FromEuler(rotateSpeed * engine::Time().delta));
}

void ScaledObject::OnCreate() {
    // Taken before a pulse can change the scale, so that the pulses do not build on each other.
    baseScale = GetNode().LocalScale();
}

void ScaledObject::OnStart() {
    if (Autoscale) SetScaling(true);
}

void ScaledObject::SetScaling(bool scaling) {
    // Ends a running pulse first; otherwise two chains would fight over the scale.
    tw.Kill();
    if (scaling) Pulse(true);
}

void ScaledObject::Pulse(bool scaleUp) {
    // With a base scale of 2 and MaxScale 1.2, the node swings between 2.4 and 2.
    tw = tween::Scale(GetNode(), baseScale * (scaleUp ? MaxScale : 1), ScaleTime);
    tw.OnComplete([self = engine::Ref<ScaledObject>(this), scaleUp] {
        if (self) self->Pulse(!scaleUp);
    });
}

void MoveTween::OnEnable() {
    if (localMove) {
        // Set on every enable, so the motion starts over rather than going on from where it was
        // cut off.
        GetNode().SetLocalPosition(startPosition);
        tweener = tween::LocalMove(GetNode(), targetPosition, duration);
    } else {
        GetNode().SetPosition(startPosition);
        tweener = tween::Move(GetNode(), targetPosition, duration);
    }
    tweener.SetEase(ease).SetLoops(loop ? engine::Tween::Forever : 1, engine::LoopType::Yoyo);
}

void MoveTween::OnDisable() {
    tweener.Kill();
}

void WaypointsFollower::CreateWaypointsFollow() {
    if (!follower || waypoints.empty()) return;
    follower->SetPosition(waypoints.front()->Position());
    std::vector<engine::Vec3> path;
    // Starts at 1 because the follower already stands on the first waypoint.
    for (std::size_t i = 1; i < waypoints.size(); ++i) path.push_back(waypoints[i]->Position());
    const int samples = pathType == PathType::Curved ? resolution : 1;
    tweener.Kill();
    tweener = tween::Path(*follower, std::move(path), duration, samples,
                          [](int) { base::LogInfo("OnWaypointChange"); });
}

void ScreenAspectScaler::OnLateFrame() {
    const engine::Vec2 screen = engine::Screen().Size();
    const float aspect = screen.y / screen.x;
    // The scale depends only on the aspect, so frames without a change stop here.
    if (aspect == lastAspectRatio) return;
    lastAspectRatio = aspect;
    // With a reference of 1000 by 2000 the ratio is 2; a screen of 1000 by 1800 has 1.8 and adds
    // 0.2 times scale.
    GetNode().SetLocalScale(referenceScale +
                            (referenceScreenSize.y / referenceScreenSize.x - aspect) * scale);
}

}  // namespace game
