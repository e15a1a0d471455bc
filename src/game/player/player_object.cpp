/*
 * Moves the player in two ways: by input each frame, unless the controls are locked, and by timed
 * glides to a given pose. Walking goes through the character controller and may be undone by a
 * leash to a point; glides set the body's pose directly and ignore both the lock and the leash.
 * Yaw belongs to the body, pitch to the camera and roll to the head, so a glide has to level the
 * last two. One tool at a time is current, and starting or stopping its use does nothing without
 * one.
 */
#include "game/player/player_object.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/fuel/fueling_pistol_tool.h"
#include "game/input/player_input_system.h"
#include "game/sound/sound_engine.h"
#include "game/utility/utils.h"

namespace game {
namespace {

constexpr float GlideTurnSpeed = 180;  ///< Degrees a second.
constexpr float PassThroughSeconds = 1;
constexpr float CarryingShift = 0.4f;

bool IsIdle(engine::Vec2 input) {
    // Compares the squared length, so input shorter than 0.00001 counts as none.
    return glm::dot(input, input) < 1e-10f;
}

float GroundDistance(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

/// The corners after the start of a walkable way to `to`, at its height. A straight line would take the eye
/// through whatever stands between, such as the counter in front of the till's seat.
std::vector<engine::Vec3> RouteTo(engine::Vec3 from, engine::Vec3 to) {
    engine::NavPath path = engine::navigation::FindPath(from, to);
    if (path.status != engine::PathStatus::Complete || path.corners.size() < 2) return {to};
    // Needs the two corners checked above, or the range would run backwards. The path's own end
    // gives way to `to`, so that the glide ends exactly there: corners A, B, C, D become B, C,
    // `to`, and A, B become just `to`.
    std::vector<engine::Vec3> corners(path.corners.begin() + 1, path.corners.end() - 1);
    for (engine::Vec3& corner : corners) corner.y = to.y;
    corners.push_back(to);
    return corners;
}

float Length(engine::Vec3 from, const std::vector<engine::Vec3>& route) {
    float length = 0;
    // The route lacks its start, so `from` supplies it; `exchange` then hands over the previous
    // corner while moving on to this one.
    for (const engine::Vec3& corner : route) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

}  // namespace

void PlayerObject::OnStart() {
    collid = GetNode().Get<engine::Collider>();
    for (const auto& tool : tools) tool->SetActive(false);
}

void PlayerObject::OnFrame() {
    if (inputLocked) return;
    PlayerInputSystem& input = *PlayerInputSystem::Instance();
    if (const engine::Vec2 move = input.GetPlayerMovementInput(); !IsIdle(move)) Walk(move);
    if (const engine::Vec2 turn = input.GetPlayerRotationInput(); !IsIdle(turn)) {
        Turn(turn * input.RotationInputSensitivity() * engine::Time().delta);
    }
}

void PlayerObject::Walk(engine::Vec2 input) {
    engine::Node& body = GetNode();
    const engine::Vec3 before = body.Position();
    _controller->Walk((body.Forward() * input.y + body.Right() * input.x) * _playerBaseSpeed);
    // Judged by where the controller really left the body, after the step, and undone as a whole.
    // The head still bobs on a step that was undone.
    if (StrainsLeash(before, body.Position())) body.SetPosition(before);
    BobHead(glm::length(input));
}

bool PlayerObject::StrainsLeash(engine::Vec3 from, engine::Vec3 to) const {
    if (!requiredPoint) return false;
    // With a distance of 2, a player 5 metres away may step to 4.9 but not to 5.1, and one at 1.9
    // may not reach 2. Once inside, the usual limit holds again.
    const engine::Vec3 post = requiredPoint->Position();
    // A player who was leashed from afar may still come closer.
    return GroundDistance(to, post) >= std::max(requiredDistance, GroundDistance(from, post));
}

void PlayerObject::BobHead(float strength) {
    // Called in each frame of walking, so a bob under way must finish before the next begins. By
    // default the head rolls out for 0.2 seconds and back for 0.2, which also spaces the step
    // sounds about 0.4 seconds apart; the next bob leans to the other side.
    if (engine::tween::IsTweening(*_playerHeadTransform)) return;
    const float side = std::exchange(_isLeftHeadBobTurn, !_isLeftHeadBobTurn) ? 1.0f : -1.0f;
    const float quarter = _headBobDurationTime / 4;
    engine::tween::LocalRotateEuler(*_playerHeadTransform, {0, 0, side * _headBobTargetRotationZ * strength},
                                    quarter)
        .OnComplete(
            [head = _playerHeadTransform, quarter] { engine::tween::LocalRotate(*head, {}, quarter); });
    SoundEngine::Instance()->PlayWalkEffect();
}

void PlayerObject::Turn(engine::Vec2 degrees) {
    // Pitch turns the camera alone: were the body to tilt, `Walk`, which follows the body's axes,
    // would steer into the floor or the air.
    const float pitch = Utils::GetEuler360Rotation(_cameraTransform->LocalEulerAngles().x) - degrees.y;
    _cameraTransform->SetLocalEulerAngles({std::clamp(pitch, -_yLookMaxAngle, _yLookMaxAngle), 0, 0});
    engine::Node& body = GetNode();
    // Normalised at each turn, as rounding errors would otherwise build up in a rotation that is
    // multiplied frame after frame.
    body.SetLocalRotation(
        glm::normalize(body.LocalRotation() * engine::AngleAxis(degrees.x, engine::axis::Up)));
}

void PlayerObject::MoveTo(const engine::Node& target) {
    engine::Node& body = GetNode();
    std::vector<engine::Vec3> route = RouteTo(body.Position(), target.Position());
    // The slower of the way and the turn sets the time for both. At 3 metres a second, 6 metres
    // take 2 seconds and a half turn takes 1, so the glide lasts 2; on the spot, the turn alone
    // decides.
    const float seconds = std::max(Length(body.Position(), route) / moveSpeed,
                                   engine::Angle(target.Forward(), body.Forward()) / GlideTurnSpeed);
    engine::tween::Kill(body);
    engine::tween::Path(body, std::move(route), seconds);
    engine::tween::Rotate(body, target.Rotation(), seconds);
    for (const auto& joint : {_playerHeadTransform, _cameraTransform}) {
        // A bob or an earlier glide still running would pull the joint against this one. Sharing
        // the body's time, the view is level just as the body arrives.
        engine::tween::Kill(*joint);
        engine::tween::LocalRotate(*joint, {}, seconds);
    }
}

void PlayerObject::SetRequiredPointDistance(engine::Ref<engine::Node> point, float distance) {
    requiredPoint = std::move(point);
    requiredDistance = distance;
}

void PlayerObject::HandleThrow() {
    StartRoutine(PassThroughBriefly());
}

void PlayerObject::PrepareForGrabbed(bool flag) {
    _controller->center.z = flag ? CarryingShift : 0;
}

engine::Routine PlayerObject::PassThroughBriefly() {
    collid->SetEnabled(false);
    co_await engine::Seconds(PassThroughSeconds);
    collid->SetEnabled(true);
}

void PlayerObject::TakeTool(PlayerTool& tool) {
    currentTool = tool;
    tool.SetActive(true);
}

void PlayerObject::ShowFuelPistol(engine::Ref<engine::Node> gasPumpLinePoint, const FuelType* fuelType) {
    for (const auto& tool : tools) {
        const auto pistol = tool.As<FuelingPistolTool>();
        // Tools of other kinds are passed over, and the first pistol in the list that accepts the
        // fuel is taken.
        if (!pistol || !pistol->Accepts(fuelType)) continue;
        TakeTool(*pistol);
        pistol->SetSecondPoint(gasPumpLinePoint);
        return;
    }
}

void PlayerObject::HideCurrentTool() {
    // Must come first, while the tool is still current, or its animation would not be stopped.
    // With no tool in hand, both steps do nothing.
    StopToolUse();
    if (const auto tool = std::exchange(currentTool, nullptr)) tool->SetActive(false);
}

void PlayerObject::StartToolUse() {
    if (currentTool) currentTool->StartUseAnimation();
}

void PlayerObject::StopToolUse() {
    if (currentTool) currentTool->StopUseAnimation();
}

// A changed value takes hold without further work, as walking, turning, bobbing and gliding read
// these fields afresh each time they start.
void PlayerObject::Inspect(Quorvel::VazezaDID::IInspectorVisitor& visitor) {
    visitor.Field("_playerBaseSpeed", _playerBaseSpeed, engine::Vec2(0, 12));
    visitor.Field("_yLookMaxAngle", _yLookMaxAngle, engine::Vec2(0, 89));
    visitor.Field("_headBobTargetRotationZ", _headBobTargetRotationZ, engine::Vec2(0, 5));
    visitor.Field("_headBobDurationTime", _headBobDurationTime, engine::Vec2(0.1f, 3));
    visitor.Field("moveSpeed", moveSpeed, engine::Vec2(0, 12));
}

}  // namespace game
