/*
 * Turns a person's actions into input events and runs the game's frames so that it can react to
 * them. The frame loop also moves the clock, so waits are measured in game time. Clicks by name or
 * by action look the target up, wait in `Reach` until a press would land on it, and then press
 * there. `pointer` remembers the last position sent, which is where `Release` lifts the button.
 */
#include "driver/player.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/modal.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/scene.h"
#include "game/screens/actions_screen.h"

namespace driver {
namespace {

using engine::Input;
using engine::PointerPhase;

// Visits parents before their children, so the first match is the first in hierarchy order. An
// inactive node hides its whole subtree, but one that merely fails to match is still searched
// below.
void CollectOnShow(std::span<Node* const> nodes, std::string_view name, std::vector<Ref<Node>>& matches) {
    for (Node* node : nodes) {
        if (!node->IsActiveInHierarchy()) continue;
        if (node->Name() == name && node->Get<engine::RectTransform>() && engine::IsOnShow(*node))
            matches.emplace_back(node);
        CollectOnShow(node->Children(), name, matches);
    }
}

}  // namespace

bool IsAdUp() {
    const auto modal = engine::Modal::Topmost();
    return modal && modal->GetNode().Name() == "FullscreenAd";
}

// The root itself is never a match, only what lies under it.
std::vector<Ref<Node>> FindWidgets(std::string_view name, Node* root) {
    std::vector<Ref<Node>> matches;
    CollectOnShow(root ? root->Children() : engine::Scene::Current().Roots(), name, matches);
    return matches;
}

Ref<Node> FindWidget(std::string_view name, Node* root) {
    const auto matches = FindWidgets(name, root);
    return matches.empty() ? nullptr : matches.front();
}

// Tries the centre, then points at 20% and 80% of both sides, in case something covers the middle.
// For a widget at (100, 100) of size (200, 50) these are (200, 125), (140, 110) and (260, 140).
// The topmost hit may be a child, such as a label on a button.
std::optional<Vec2> ReachablePoint(Node& widget) {
    const auto events = engine::EventSystem::Current();
    if (!events || !events->IsActiveAndEnabled() || !engine::IsOnShow(widget)) return std::nullopt;
    const engine::Rect rect = widget.Get<engine::RectTransform>()->ScreenRect();
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f)}) {
        const Vec2 point = rect.Min() + rect.Size() * share;
        const auto hits = events->RaycastAll(point);
        if (!hits.empty() && hits.front()->IsUnder(widget)) return point;
    }
    return std::nullopt;
}

Ref<Node> FindAction(game::ActionType action) {
    for (const auto& button :
         engine::Scene::Current().FindFirst<game::ActionsScreen>(engine::Inactive::Include)->ActionButtons) {
        const bool matches = button->CurrentAction && button->CurrentAction->actionType == action;
        if (matches && engine::IsOnShow(button->GetNode())) return button->GetNode();
    }
    return nullptr;
}

void Player::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(FrameSeconds);
        engine::RunFrame();
        FrameEnded.Raise();
    }
}

// Rounds to whole frames: 0.35 s is 21 frames, and less than half a frame is none.
void Player::Wait(double seconds) {
    RunFrames(base::RoundToInt(seconds / FrameSeconds));
}

// Tests `done` before the first frame and again after the last, so a condition that already holds
// costs no frame and a limit of 0 still tests once.
bool Player::TryWaitUntil(const std::function<bool()>& done, double limitSeconds) {
    for (const double end = clock.Seconds() + limitSeconds; !done(); RunFrames()) {
        if (clock.Seconds() >= end) return false;
    }
    return true;
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& done, double limitSeconds) {
    if (!TryWaitUntil(done, limitSeconds))
        throw Stuck(base::Format("Waited {0} s for {1}.", limitSeconds, what));
}

// The frame run here lets the game see the press before a move or release follows.
void Player::Press(Vec2 point) {
    Input().Push(engine::PointerInput{0, PointerPhase::Down, pointer = point});
    RunFrames();
}

void Player::MovePointer(Vec2 point) {
    Input().Push(engine::PointerInput{0, PointerPhase::Move, pointer = point});
    RunFrames();
}

void Player::Release() {
    Input().Push(engine::PointerInput{0, PointerPhase::Up, pointer});
    RunFrames();
}

void Player::Tap(Vec2 point) {
    CloseAd();
    Press(point);
    RunFrames(2);
    Release();
    RunFrames();
}

// Moves in twelve steps of one frame each, so 120 pixels go by 10 at a time and the last step
// lands exactly on `to`.
void Player::Drag(Vec2 from, Vec2 to) {
    constexpr int Steps = 12;
    Press(from);
    for (int step = 1; step <= Steps; ++step)
        MovePointer(glm::mix(from, to, static_cast<float>(step) / Steps));
    Release();
}

void Player::PressKey(engine::Key key) {
    for (const bool down : {true, false}) {
        Input().Push(engine::KeyInput{key, down});
        RunFrames();
    }
}

void Player::Type(std::string text) {
    Input().Push(engine::TextInput{std::move(text)});
    RunFrames();
}

void Player::LetGo() {
    // Fingers that went down before a dialog opened are set aside until it closes, out of sight of
    // `Pointers()`; left down, the first of them would take every later tap for its own.
    Input().ReleaseAll();
    RunFrames(2);
}

void Player::CloseAd() {
    constexpr double CoverFadeSeconds = 0.4;
    if (!IsAdUp()) return;
    PressKey(engine::Key::Escape);
    Wait(CoverFadeSeconds);
}

// Click nothing outside the ad until this returns: `Reach` would close the ad before the bar is
// full. The bar has to be on show for as long as the ad is up.
void Player::WatchRewardedAd() {
    WaitUntil("the rewarded ad", IsAdUp, 5);
    WaitUntil("the reward", [] { return FindWidget("RewardBar")->Get<engine::Image>()->FillAmount() == 1; });
    CloseAd();
}

// Some buttons act only when their little animation has ended.
constexpr double ButtonSeconds = 0.35;

// The name is looked up anew on each try, so the widget may appear, or be replaced, during the
// wait.
void Player::Click(std::string_view widgetName) {
    Press(Reach(std::string(widgetName), [&] { return FindWidget(widgetName); }));
    RunFrames(2);
    Release();
    RunFrames();
    Wait(ButtonSeconds);
}

void Player::Click(Node& widget) {
    PressWidget(widget);
    Release();
    Wait(ButtonSeconds);
}

void Player::PressWidget(Node& widget) {
    Press(Reach(widget.Name(), [target = Ref<Node>(widget)] { return target; }));
}

void Player::Perform(game::ActionType action) {
    Tap(Reach("the action " + base::EnumName(action), [&] { return FindAction(action); }));
    Wait(ButtonSeconds);
}

Vec2 Player::Reach(const std::string& what, const std::function<Ref<Node>()>& find) {
    constexpr double Patience = 5;
    std::optional<Vec2> point;
    const auto isReachableAndStill = [&] {
        const Ref<Node> widget = find();
        // An ad is closed unless the wanted widget belongs to it, so the ad's own buttons can
        // still be clicked.
        if (IsAdUp() && !(widget && widget->IsUnder(engine::Modal::Topmost()->GetNode()))) CloseAd();
        // Two tries in a row must find points less than 2 pixels apart, so a widget that is still
        // sliding in is not pressed. With x at 300, 310 and 311, the third try succeeds.
        const auto previous = std::exchange(point, widget ? ReachablePoint(*widget) : std::nullopt);
        if (point) return previous && glm::distance(*previous, *point) < 2;
        if (const auto list = widget ? widget->GetInParents<engine::ScrollView>() : nullptr;
            list && engine::IsOnShow(*widget)) {
            const engine::Rect window = list->GetNode().Get<engine::RectTransform>()->ScreenRect();
            // Screen y grows upwards, so a widget above the middle of the list gives a wheel step
            // of +1, one below it -1.
            const float above =
                widget->Get<engine::RectTransform>()->ScreenRect().Center().y - window.Center().y;
            // The pointer goes over the list first, so that the wheel turns there. Both events are
            // pushed without running a frame, as the surrounding wait runs one after each failed
            // try.
            Input().Push(engine::PointerInput{0, PointerPhase::Move, pointer = window.Center()});
            Input().Push(engine::WheelInput{glm::sign(above)});
        }
        return false;
    };
    WaitUntil(what + " to be within reach of a click", isReachableAndStill, Patience);
    return *point;
}

}  // namespace driver
