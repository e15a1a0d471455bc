/*
 * Floods the game with random input, then requires that it can still be played and that a restart
 * loses nothing. It does so twice, in a new game and at a full station. Acts may leave fingers or
 * keys down and the window at another size, and later acts carry on from there until
 * RequirePlayable puts things in order. All choices come from one seeded generator, so the same
 * seed draws the same sequence as long as the game responds alike.
 */
#include "base/random.h"
#include "driver/chores_recovery.h"
#include "driver/chores_screens.h"
#include "driver/saves.h"
#include "engine/canvas/controls.h"
#include "engine/scene/scene.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_system.h"
#include "playtest/holdings.h"
#include "playtest/journeys/journeys.h"
#include "playtest/playthrough.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using engine::Input;
using engine::PointerPhase;
using engine::Vec2;

/// Plays without sense. Blind taps rarely meet anything, so it also goes for buttons and for things nearby.
class Monkey {
public:
    Monkey(driver::Player& player, std::uint64_t seed) : player(player), dice(seed) {}

    void Act() {
        static constexpr std::pair<void (Monkey::*)(), int> Habits[] = {
            {&Monkey::TapAnywhere, 12}, {&Monkey::TapControl, 30}, {&Monkey::UseSomething, 6},
            {&Monkey::Drag, 8},         {&Monkey::Touch, 12},      {&Monkey::HoldKey, 12},
            {&Monkey::Type, 3},         {&Monkey::Scroll, 3},      {&Monkey::PushStick, 3},
            {&Monkey::LookAway, 2},     {&Monkey::Resize, 2},      {&Monkey::Dawdle, 7}};
        // The weights add up to 100 and the roll is 0 to 99, so one habit is always chosen. A roll
        // of 45 falls to 33, then 3, then -3, which is UseSomething. After changing a weight, keep
        // the sum, or high rolls do nothing.
        int roll = dice.Range(0, 100);
        for (const auto& [habit, percent] : Habits) {
            if ((roll -= percent) < 0) return (this->*habit)();
        }
    }

private:
    template <class List>
    auto AnyOf(const List& list) {
        // The upper bound is excluded, so this is a valid index for any list that is not empty.
        return list[dice.Range(0, static_cast<int>(std::size(list)))];
    }
    /// Now and then outside the window.
    Vec2 AnyPoint() {
        // Up to a twentieth beyond each edge: -64 to 1344 in a window 1280 wide.
        return engine::Screen().Size() * Vec2{dice.Range(-0.05f, 1.05f), dice.Range(-0.05f, 1.05f)};
    }
    void Pause(int mostFrames) { player.RunFrames(dice.Range(1, mostFrames + 1)); }

    void TapAnywhere() { player.Tap(AnyPoint()); }
    void Dawdle() { Pause(120); }

    void TapControl() {
        // Points are gathered before the first tap, as a tap may change which controls exist.
        std::vector<Vec2> points;
        for (const auto& control : engine::Scene::Current().FindAll<engine::Control>()) {
            if (const auto point = driver::ReachablePoint(control->GetNode())) points.push_back(*point);
        }
        if (points.empty()) return;
        const Vec2 point = AnyOf(points);
        // One or two taps. The second goes to the same point, whatever the first has opened or
        // closed there.
        for (int taps = dice.Range(1, 3); taps > 0; --taps) player.Tap(point);
        Pause(25);
    }

    /// Draws the kind of thing first, or it would nearly always be an item on a shelf.
    void UseSomething() {
        if (game::InteractionSystem::Instance()->IsInputLocked()) return;
        std::map<std::string_view, std::vector<engine::Ref<game::Interactable>>> byKind;
        for (const auto& thing : engine::Scene::Current().FindAll<game::Interactable>()) {
            const game::Interactable& object = *thing;
            if (object.CanInteract) byKind[typeid(object).name()].push_back(thing);
        }
        const auto kind = std::next(byKind.begin(), dice.Range(0, static_cast<int>(byKind.size())));
        game::Interactable& thing = *AnyOf(kind->second);
        try {
            // An earlier Touch may have left a finger down, which would get in the way of this
            // press.
            player.LetGo();
            dice.Range(0, 4) == 0 ? player.LongPress(thing) : player.Use(thing);
        } catch (const driver::Stuck&) {
            player.LetGo();
        }
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        player.Drag(from, AnyPoint());
    }

    /// One of three fingers, which may stay down through whatever comes next.
    void Touch() {
        // Up is listed twice, so half of the events lift a finger and the three are not down
        // nearly all the time.
        const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up,
                                       PointerPhase::Up};
        Input().Push(engine::PointerInput{dice.Range(0, 3), AnyOf(phases), AnyPoint()});
        Pause(3);
    }

    void HoldKey() {
        const auto key = static_cast<engine::Key>(dice.Range(0, static_cast<int>(engine::Key::End) + 1));
        Input().Push(engine::KeyInput{key, true});
        Pause(40);
        // One key in eight stays down into the acts that follow.
        if (dice.Range(0, 8) > 0) Input().Push(engine::KeyInput{key, false});
    }

    void Type() {
        // Besides plain characters there are a format placeholder, markup, quotes, multi-byte
        // characters and bytes that are not valid UTF-8.
        const char* texts[] = {"7", ".", " ", "{0}", "<color=red>", "\"\\", "äß€", "⛽🍩", "\n", "\xff\xc3"};
        player.Type(AnyOf(texts));
    }

    void Scroll() {
        Input().Push(engine::WheelInput{dice.Range(-8.f, 8.f)});
        Pause(3);
    }

    void PushStick() {
        const auto stick = static_cast<engine::Stick>(dice.Range(0, 2));
        Input().Push(engine::StickInput{stick, {dice.Range(-1.f, 1.f), dice.Range(-1.f, 1.f)}});
        Pause(30);
        // Unlike keys and fingers, the stick always returns to its centre.
        Input().Push(engine::StickInput{stick, {}});
    }

    void LookAway() {
        engine::App().SetFocused(false);
        Pause(200);
        engine::App().SetFocused(true);
    }

    void Resize() {
        const glm::ivec2 sizes[] = {{1280, 720}, {2400, 1080}, {1024, 768},
                                    {720, 1280}, {240, 240},   {3840, 600}};
        const glm::ivec2 size = AnyOf(sizes);
        engine::App().screen.width = size.x;
        engine::App().screen.height = size.y;
        Pause(3);
    }

    driver::Player& player;
    base::RandomGenerator dice;
};

void RequirePlayable(Playthrough& run) {
    // Comes first, since Resize may have left a window as small as 240 by 240, and the chores
    // below need their controls within reach.
    engine::App().screen = run.options.screen;
    driver::GetBackToPlay(run.Player());
    driver::OpenComputerAt(run.Player(), "ProductsTab");
    driver::CloseComputer(run.Player());
    run.Player().Click("SettingsButton");
    run.Player().Click("ConfirmSettingsButton");
    // Last, so that the game compared is one that has been brought back to normal play.
    RestartAndCompare(run);
}

void Rampage(Playthrough& run, const std::string& game) {
    run.Step("the monkey in " + game);
    // Half of the frames go to each of the two rampages: 20,000 frames give each the time of
    // 10,000. The last act may run past the end.
    const double end = run.Seconds() + run.options.frames / 2 * driver::Player::FrameSeconds;
    for (Monkey monkey(run.Player(), run.options.seed); run.Seconds() < end; ++run.figures["acts"])
        monkey.Act();
    run.Step("playing on in " + game);
    RequirePlayable(run);
}

}  // namespace

void PlayMonkey(Playthrough& run) {
    constexpr int Items = 600;
    run.StartNewGame();
    Rampage(run, "a new game");
    run.StartNewGame([] { return driver::FullStationSave(Items); });
    Rampage(run, "a full station");
}

}  // namespace playtest
