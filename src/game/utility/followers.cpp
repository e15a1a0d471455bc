/*
 * Holds small components that tie a node's position or facing to another node and correct it every
 * frame. The position followers record an offset or a distance when they are attached, so the node
 * must stand in its starting place by then. Those that take a reference do nothing while it is
 * empty.
 */
#include "game/utility/followers.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace game {

namespace {

constexpr float GlideSeconds = 0.1f;
constexpr float GrowSeconds = 0.3f;

}  // namespace

void FollowingObject::SetFollowed(engine::Ref<engine::Node> target) {
    followedTransform = target;
    if (target) followDelta = GetNode().Position() - target->Position();
}

void FollowingObject::OnFrame() {
    if (followedTransform) GetNode().SetPosition(followedTransform->Position() + followDelta);
}

void FixedReferencedPosition::SetReferenced(engine::Ref<engine::Node> reference, float y) {
    referencedTransform = reference;
    if (!reference) return;
    fixedYPos = y;
    forwardDistance = glm::distance(GetNode().Position(), reference->Position());
    timeSet = engine::Time().now;
    // Glides to the new place instead of jumping there.
    engine::tween::Move(GetNode(), PointAhead(), GlideSeconds);
}

void FixedReferencedPosition::OnFrame() {
    // Holds off until the glide is over, because setting the position each frame would override
    // the tween.
    if (referencedTransform && engine::Time().now - timeSet > GlideSeconds)
        GetNode().SetPosition(PointAhead());
}

engine::Vec3 FixedReferencedPosition::PointAhead() const {
    const engine::Vec3 ahead =
        referencedTransform->Position() + referencedTransform->Forward() * forwardDistance;
    // Only x and z follow the reference. From (0, 1.6, 0), facing +z at distance 2 with height
    // 1.2, the point is (0, 1.2, 2).
    return {ahead.x, fixedYPos, ahead.z};
}

void Info3dObject::SetLabel(std::string text) {
    label->SetText(std::move(text));
}

void Info3dObject::SetTracking(engine::Ref<engine::Node> target) {
    tracked = target;
    // Turns the node at once, without waiting for the next frame.
    OnFrame();
}

void Info3dObject::OnStart() {
    GetNode().SetLocalScale(engine::Vec3(0));
    engine::tween::Scale(GetNode(), engine::Vec3(1), GrowSeconds);
}

void Info3dObject::OnFrame() {
    if (tracked) GetNode().LookAt(tracked->Position());
}

void LookAtEditor::OnFrame() {
    if (lookAt) GetNode().LookAt(lookAt->Position());
}

void LookAtPlayerPosition::OnFrame() {
    GetNode().LookAt(ThePlayer().CameraTransform()->Position());
}

}  // namespace game
