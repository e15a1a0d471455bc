#include <algorithm>

#include "base/format.h"
#include "content/layers.h"
#include "driver/detours.h"
#include "driver/player.h"
#include "engine/canvas/event_system.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/input/player_input_system.h"
#include "game/input/touch_controls.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"

namespace driver {
namespace {

namespace layer = content::layer;
using engine::Key;

constexpr float AimTolerance = 0.3f;
constexpr int MostTurningFrames = 400;

game::PlayerObject& Body() {
    return *game::PlayerManager::Instance()->PlayerObject();
}
Node& Eye() {
    return *Body().CameraTransform();
}
Vec3 Feet() {
    return Body().GetNode().Position() * Vec3(1, 0, 1);
}
Vec3 FromFeetTo(Vec3 point) {
    return point * Vec3(1, 0, 1) - Feet();
}

/// Degrees to the right and up.
Vec2 AimError(Vec3 point) {
    const Vec3 now = engine::ToEuler(engine::LookRotation(Eye().Forward()));
    const Vec3 wanted = engine::ToEuler(engine::LookRotation(point - Eye().Position()));
    const float limit = Body()._yLookMaxAngle;
    return {engine::DeltaAngle(now.y, wanted.y),
            -engine::DeltaAngle(now.x, std::clamp(engine::DeltaAngle(0, wanted.x), -limit, limit))};
}

struct DragStart {
    Vec2 point;
    bool tapsNothing;  ///< A press there taps nothing in the world.
};

/// A place on the rotation area to start a drag. Best is one whose ray meets nothing that could be aimed at,
/// as the focus may change by the time the press comes; next, one where a press would reach nothing now.
DragStart ChooseDragStart() {
    const game::InteractionSystem& hands = *game::InteractionSystem::Instance();
    std::optional<Vec2> reachingNothing, fallback;
    for (const float y : {0.8f, 0.6f, 0.4f, 0.25f, 0.98f}) {
        for (const float x : {0.6f, 0.75f, 0.9f, 0.97f, 0.52f}) {
            const Vec2 point = engine::Screen().Size() * Vec2(x, y);
            const auto hits = engine::EventSystem::Current()->RaycastAll(point);
            if (hits.empty() || !hits.front()->GetInParents<game::ControllerRotationAreaUI>()) continue;
            const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(point);
            if (!engine::physics::Raycast(ray, hands.InteractionDistance,
                                          engine::MaskOf(layer::Interactable)))
                return {point, true};
            if (!reachingNothing && !hands.ReachedByTap(point)) reachingNothing = point;
            fallback = point;
        }
    }
    if (reachingNothing) return {*reachingNothing, true};
    if (!fallback) throw Stuck("Something covers the rotation area.");
    return {*fallback, false};
}

/// Points of the target's colliders to aim at, the most natural first.
std::vector<Vec3> AimPoints(game::Interactable& target) {
    std::vector<Vec3> points;
    for (const Vec3& share :
         {Vec3(0.5f), Vec3(0.5f, 0.85f, 0.5f), Vec3(0.2f, 0.7f, 0.2f), Vec3(0.8f, 0.7f, 0.8f)}) {
        for (const auto& collider : target.GetNode().GetAllInChildren<engine::Collider>()) {
            if (collider->GetNode().GetInParents<game::Interactable>() != &target) continue;
            const engine::Bounds bounds = collider->WorldBounds();
            points.push_back(bounds.min + bounds.Size() * share);
        }
    }
    return points;
}

std::optional<Vec3> PointInSight(game::Interactable& target, const std::vector<Vec3>& points, Vec3 eye) {
    constexpr auto Opaque = engine::MaskOf(layer::Interactable, layer::Default, layer::Wall);
    for (const Vec3& point : points) {
        const auto hit = engine::physics::Raycast({eye, engine::Normalized(point - eye)},
                                                  glm::distance(eye, point) + 0.1f, Opaque);
        if (hit && hit->collider->GetNode().GetInParents<game::Interactable>() == &target) return point;
    }
    return std::nullopt;
}

/// Walkable places round the target from which it is in sight, the nearest to the player first.
std::vector<Vec3> Viewpoints(game::Interactable& target, const std::vector<Vec3>& points) {
    constexpr int Directions = 16;
    const Vec3 eyeOffset(0, Eye().Position().y, 0);
    std::vector<Vec3> places;
    for (const float radius : {1.4f, 2.f, 0.9f, 2.8f, 4.5f}) {
        for (int i = 0; i < Directions; ++i) {
            const Vec3 offset =
                engine::AngleAxis(360.f * i / Directions, engine::axis::Up) * engine::axis::Forward * radius;
            const Vec3 place = points.front() * Vec3(1, 0, 1) + offset;
            const bool occupied =
                !engine::physics::OverlapBox({place + engine::axis::Up}, {0.35f, 0.8f, 0.35f},
                                             engine::AllLayers, engine::physics::Triggers::Ignore)
                     .empty();
            if (!occupied && engine::navigation::NearestPoint(place, 0.2f) &&
                PointInSight(target, points, place + eyeOffset)) {
                places.push_back(place);
            }
        }
        if (places.size() >= 3) break;
    }
    std::ranges::sort(places, {}, [](Vec3 place) { return glm::length(FromFeetTo(place)); });
    return places;
}

}  // namespace

void Player::HoldKeysTowards(Vec3 direction) {
    // Sine of 22.5 degrees: each of the eight key directions serves the eighth of the circle around it.
    constexpr float Threshold = 0.38f;
    CloseAd();
    const Vec3 local = glm::conjugate(Body().GetNode().Rotation()) * engine::Normalized(direction);
    for (const auto& [key, amount] :
         {std::pair(Key::W, local.z), {Key::S, -local.z}, {Key::D, local.x}, {Key::A, -local.x}}) {
        const bool wanted = amount > Threshold;
        if (engine::Input().IsKeyHeld(key) != wanted) engine::Input().Push(engine::KeyInput{key, wanted});
    }
    RunFrames();
}

bool Player::FollowPath(Vec3 destination, float within) {
    constexpr float CornerRadius = 0.12f;
    constexpr int PatienceFrames = 30;
    const Vec3 start = engine::navigation::NearestPoint(Feet(), 2).value_or(Feet());
    std::vector<Vec3> corners = engine::navigation::FindPath(start, destination).corners;
    corners.push_back(destination);
    corners = RoundVehicles(std::move(corners));
    for (const Vec3& corner : std::span(corners).subspan(corners.size() > 1)) {
        float nearest = glm::length(FromFeetTo(corner));
        for (int stalled = 0; glm::length(FromFeetTo(corner)) > CornerRadius; ++stalled) {
            if (glm::length(FromFeetTo(destination)) <= within) return true;
            if (stalled > PatienceFrames) return false;
            HoldKeysTowards(FromFeetTo(corner));
            if (const float left = glm::length(FromFeetTo(corner)); left < nearest - 0.1f) {
                nearest = left;
                stalled = 0;
            }
        }
    }
    return true;
}

void Player::WalkOnWhileMoving(Vec3 direction) {
    constexpr int CheckFrames = 10;
    constexpr int MostChecks = 18;
    constexpr float LeastStride = 0.1f;
    for (int check = 0; check < MostChecks; ++check) {
        const Vec3 from = Feet();
        for (int frame = 0; frame < CheckFrames; ++frame) HoldKeysTowards(direction);
        if (glm::distance(from, Feet()) < LeastStride) break;
    }
    HoldKeysTowards({});
}

void Player::WalkTo(Vec3 point, float within) {
    constexpr int Attempts = 10;
    constexpr int SidestepFrames = 12;
    constexpr int Directions = 8;
    WaitUntil("the controls to be unlocked", [] { return !Body().AreControlsLocked(); }, 5);
    bool arrived = FollowPath(point, within);
    for (int attempt = 1; !arrived && attempt <= Attempts; ++attempt) {
        const Vec3 aside = engine::AngleAxis(attempt % 2 ? 100 : -100, engine::axis::Up) * FromFeetTo(point);
        for (int frame = 0; frame < SidestepFrames * attempt; ++frame) HoldKeysTowards(aside);
        arrived = FollowPath(point, within);
    }
    // The map's way may be one the body cannot take: it runs through the fence, which holds in only the
    // player, and it closes gaps that a person still squeezes through. Someone boxed in so tries each way in
    // turn, the way to the point first, and goes on in any that carries them on.
    for (int turn = 0; !arrived && turn < Directions; ++turn) {
        const float degrees = 45.f * static_cast<float>((turn + 1) / 2) * (turn % 2 ? 1 : -1);
        WalkOnWhileMoving(engine::AngleAxis(degrees, engine::axis::Up) * FromFeetTo(point));
        arrived = FollowPath(point, within);
    }
    HoldKeysTowards({});
    if (!arrived)
        throw Stuck(base::Format("Cannot walk from {0} to {1}.", engine::VectorText(Feet()),
                                 engine::VectorText(point)));
}

void Player::LookAt(Vec3 point) {
    // The head rolls a little longer than the feet walk.
    Wait(0.1);
    CloseAd();
    if (glm::length(AimError(point)) < AimTolerance) return;
    game::PlayerInputSystem::Instance()->IsAlternativeRotationControllerEnabled() ? TurnByDragging(point)
                                                                                  : TurnByStick(point);
    if (glm::length(AimError(point)) > 5 * AimTolerance)
        throw Stuck("Cannot turn towards " + engine::VectorText(point));
}

void Player::TurnByDragging(Vec3 point) {
    constexpr float LongestStep = 40;
    // Close up to what fills the view, as in the mouth of the shed, a press anywhere would tap it: a person
    // steps back first.
    constexpr int StepFrames = 12;
    constexpr int MostSteps = 4;
    float pixelsPerDegree = 1;
    DragStart start = ChooseDragStart();
    for (int step = 0; !start.tapsNothing && step < MostSteps; ++step, start = ChooseDragStart()) {
        for (int frame = 0; frame < StepFrames; ++frame) HoldKeysTowards(-engine::Level(Eye().Forward()));
        HoldKeysTowards({});
    }
    Press(start.point);
    // Far enough to count as a drag.
    MovePointer(pointer + Vec2(AimError(point).x < 0 ? -LongestStep : LongestStep, 0));
    for (int frame = 0; frame < MostTurningFrames && glm::length(AimError(point)) > AimTolerance; ++frame) {
        const Vec2 error = AimError(point);
        const Vec2 step = glm::clamp(error * pixelsPerDegree * 0.7f, -LongestStep, LongestStep);
        MovePointer(pointer + step);
        if (const float turned = glm::distance(error, AimError(point)); turned > 0.5f)
            pixelsPerDegree = glm::length(step) / turned;
    }
    Release();
}

void Player::TurnByStick(Vec3 point) {
    const float degreesPerFrame =
        game::PlayerInputSystem::Instance()->RotationInputSensitivity() * static_cast<float>(FrameSeconds);
    for (int frame = 0; frame < MostTurningFrames && glm::length(AimError(point)) > AimTolerance; ++frame) {
        engine::Input().Push(engine::StickInput{
            engine::Stick::Left, glm::clamp(AimError(point) / degreesPerFrame * 0.7f, -1.f, 1.f)});
        RunFrames();
    }
    engine::Input().Push(engine::StickInput{engine::Stick::Left, {}});
    RunFrames();
}

Vec2 Player::Face(game::Interactable& target) {
    constexpr float ArmsLength = 2.5f;
    CloseAd();
    const Ref<game::Interactable> watched = target;
    const std::string name = target.GetNode().Name();
    const auto sight = [&] {
        return watched ? PointInSight(*watched, AimPoints(*watched), Eye().Position()) : std::nullopt;
    };
    const bool seated = Body().AreControlsLocked();

    if (const auto point = sight(); !seated && !(point && glm::length(FromFeetTo(*point)) < ArmsLength)) {
        const auto points = AimPoints(target);
        for (const Vec3& place : points.empty() ? points : Viewpoints(target, points)) {
            try {
                WalkTo(place);
            } catch (const Stuck&) {
                // Something on the floor is in the way: the next place may do.
                continue;
            }
            if (sight()) break;
        }
    }
    auto point = sight();
    if (!point) throw Stuck(base::Format("{0} is not in sight from {1}.", name, engine::VectorText(Feet())));
    if (!seated) point = AimAt(target, *point);
    RunFrames(2);
    return engine::Camera::Main()->WorldToScreen(*point);
}

Vec3 Player::AimAt(game::Interactable& target, Vec3 point) {
    // Where another thing's edge lies within the aim's tolerance of the point, that thing may take the focus
    // and with it the tap. A person then aims at another part of what they want.
    constexpr int MostOtherPoints = 4;
    const game::InteractionSystem& hands = *game::InteractionSystem::Instance();
    const auto isElsewhere = [&] { return hands.Focus() && hands.Focus() != &target; };
    LookAt(point);
    RunFrames(2);
    int tried = 0;
    for (const Vec3& other : AimPoints(target)) {
        if (!isElsewhere() || tried == MostOtherPoints) break;
        if (other == point || !PointInSight(target, {other}, Eye().Position())) continue;
        ++tried;
        LookAt(other);
        RunFrames(2);
        point = other;
    }
    return point;
}

void Player::Use(game::Interactable& target) {
    const Vec2 point = Face(target);
    // Once the target shows its outline, the aim dot is on it, and a tap on the dot reaches it. A tap a
    // fraction of a degree beside the dot, at an edge, may meet the box or pump next to it instead.
    const game::InteractionSystem& hands = *game::InteractionSystem::Instance();
    Tap(hands.Focus() == &target ? engine::Camera::Main()->WorldToScreen(hands.RayPoint->Position()) : point);
}

void Player::UseUntil(game::Interactable& target, std::string_view what, const std::function<bool()>& done) {
    constexpr int Tries = 3;
    constexpr double Answer = 1;
    const std::string name = target.GetNode().Name();
    for (int tries = 0; !done(); ++tries) {
        if (tries == Tries)
            throw Stuck(base::Format("Used {0} {1} times and waited in vain for {2}.", name, Tries, what));
        Use(target);
        if (TryWaitUntil(done, Answer)) return;
    }
}

void Player::LongPress(game::Interactable& target) {
    constexpr double LongerThanTheRingTakes = 1.8;
    Press(Face(target));
    Wait(LongerThanTheRingTakes);
    Release();
}

}  // namespace driver
