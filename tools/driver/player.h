#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/error.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/interaction/action_data.h"

namespace game {
class Interactable;
}

namespace driver {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// The player could not do what was asked. The message says what that was.
BASE_ERROR(Stuck, base::Error);

/// Plays the game as a person does. It may read the scene to decide where to walk and aim, but acts only
/// through input events. Every call runs the frames that it takes, and throws `Stuck` when it cannot finish.
class Player {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `clock` is the runtime's.
    explicit Player(base::SteppedClock& clock) : clock(clock) {}

    /// After each frame.
    base::Event<> FrameEnded;

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// False when `done` has not come true within the limit.
    [[nodiscard]] bool TryWaitUntil(const std::function<bool()>& done, double limitSeconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& done, double limitSeconds = 60);

    /// The mouse, in pixels from the bottom left.
    void Press(Vec2 point);
    void MovePointer(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(engine::Key key);
    void Type(std::string text);
    /// Lets go of every pointer, key and stick, as after a chore that was broken off.
    void LetGo();

    /// Closes a fullscreen ad, if one is up. Tapping, clicking, walking and looking do so first by
    /// themselves.
    void CloseAd();
    /// Waits for the rewarded ad that was just asked for, sits through it and closes it.
    void WatchRewardedAd();

    /// These wait a moment for the widget to be on show and uncovered, and scroll to it if need be.
    void Click(std::string_view widgetName);
    void Click(Node& widget);
    /// Presses the widget and leaves the release to the caller.
    void PressWidget(Node& widget);
    /// Clicks the action bar's button.
    void Perform(game::ActionType action);

    /// Along the navigation mesh, stepping round what it does not know of.
    void WalkTo(Vec3 point, float within = 0.2f);
    void LookAt(Vec3 point);
    /// Walks to where the target is near and in sight, unless seated, and aims at it. Returns where it is on
    /// the screen.
    Vec2 Face(game::Interactable& target);
    void Use(game::Interactable& target);
    /// Uses the target until `done` holds a second later, a few times over: somebody who walks past can take
    /// a tap, as they would a person's.
    void UseUntil(game::Interactable& target, std::string_view what, const std::function<bool()>& done);
    void LongPress(game::Interactable& target);

private:
    Vec2 Reach(const std::string& what, const std::function<Ref<Node>()>& find);
    /// Looks at the point of the target, or at another in sight when the aim comes to rest on something else.
    /// Returns the point looked at.
    Vec3 AimAt(game::Interactable& target, Vec3 point);
    /// Holds the keys that come closest to a direction on the ground; none for zero.
    void HoldKeysTowards(Vec3 direction);
    bool FollowPath(Vec3 destination, float within);
    /// Walks that way for as long as the body keeps moving, a few seconds at most.
    void WalkOnWhileMoving(Vec3 direction);
    void TurnByDragging(Vec3 point);
    void TurnByStick(Vec3 point);

    base::SteppedClock& clock;
    Vec2 pointer;
};

bool IsAdUp();
/// The widgets of that name that are on show, under `root` if one is given.
std::vector<Ref<Node>> FindWidgets(std::string_view name, Node* root = nullptr);
/// The first of them.
Ref<Node> FindWidget(std::string_view name, Node* root = nullptr);
/// A point at which a press would reach the widget now.
std::optional<Vec2> ReachablePoint(Node& widget);
/// The action bar's button, when it is offered.
Ref<Node> FindAction(game::ActionType action);

}  // namespace driver
