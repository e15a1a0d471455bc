/*
 * Gives testers buttons that change money, energy, experience, the clock and the rating state.
 * FillContent ties captions to static methods, and these reach their singleton through
 * WithInstance at the moment of the press. Money and experience go through GameManager rather than
 * straight to the save, so the displays and the level check follow as they do in play.
 */
#include "game/debug/simple_cheats_foldout.h"

#include "base/log.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/tester/element_factory.h"
#include "game/analytics/rate_my_app.h"
#include "game/clock/game_time_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"

namespace Quorvel::VazezaDID::Orlix {
namespace {

// These amounts are added to what the player has; they are not ceilings. 999999 survives the cast
// to float in AddCash exactly, being below 2^24 = 16777216.
constexpr int MaxCash = 999999;
constexpr int MaxExp = 99999;
constexpr int MaxPremium = 99999;

/// Runs `action` on the game's instance of `T`, or logs that there is none.
template <class T, class Action>
void WithInstance(const char* name, Action action) {
    const engine::Ref<T> instance = T::Instance();
    if (!instance) return base::LogError("{0}.Instance is null", name);
    action(*instance);
}

template <class Action>
void WithGame(Action action) {
    WithInstance<game::GameManager>("GameManager", action);
}

}  // namespace

void SimpleCheatsFoldout::AddCash(int amount) {
    WithGame([amount](game::GameManager& game) { game.IncreaseDollars(static_cast<float>(amount)); });
}

void SimpleCheatsFoldout::RemoveCash(int amount) {
    WithGame([amount](game::GameManager& game) { game.DecreaseDollars(static_cast<float>(amount)); });
}

void SimpleCheatsFoldout::AddPremium(int amount) {
    WithGame([amount](game::GameManager& game) { game.IncreasePremium(amount); });
}

void SimpleCheatsFoldout::RemovePremium(int amount) {
    WithGame([amount](game::GameManager& game) { game.DecreasePremium(amount); });
}

void SimpleCheatsFoldout::AddExp(int amount) {
    WithGame([amount](game::GameManager& game) { game.AddExp(amount); });
}

// A type that has no phase in the clock's table changes nothing; the clock logs a warning instead.
void SimpleCheatsFoldout::SetTimeOfDay(game::TimeOfDayType type) {
    WithInstance<game::GameTimeManager>(
        "GameTimeManager", [type](game::GameTimeManager& clock) { clock.DebugSetTimeOfDayType(type); });
}

void SimpleCheatsFoldout::SetMaxStats() {
    AddCash(MaxCash);
    // Experience is the checkout count, so this also runs the level check, which raises the store
    // by at most one level per call.
    AddExp(MaxExp);
    AddPremium(MaxPremium);
}

void SimpleCheatsFoldout::ClearData() {
    // The whole wipe sits inside WithGame, so without a game instance nothing is deleted either.
    WithGame([](game::GameManager& game) {
        game::DataSaver::ClearLocalSave();
        // The running game is not reset here and still holds the old progress, which a save on
        // lost focus could write back. That is also why a restart is asked for below.
        game.SetBlockSavingOnLostFocus(true);
        game::DataSaver::ClearCloudSave();
        engine::Preferences().DeleteAll();
        base::LogWarning("Progress has been cleared. Restart the application");
    });
}

void SimpleCheatsFoldout::ShowRateUsPopup() {
    WithInstance<game::RateMyApp>("RateMyApp", [](game::RateMyApp& rating) { rating.ShowRateMyAppPopup(); });
}

void SimpleCheatsFoldout::ResetRateUsCooldown() {
    WithInstance<game::DataSaver>("DataSaver", [](game::DataSaver& saver) {
        // Resets both things kept about earlier prompts: the rated flag, and the time of the last
        // attempt, which becomes a default DateTime.
        saver.SetAppRated(false);
        saver.SetLastAppRateAttempt(base::DateTime{});
    });
}

void SimpleCheatsFoldout::FillContent(IElementFactory& factory) {
    using game::TimeOfDayType;
    factory.AddButton("Clear Save Data", &ClearData);
    factory.AddButton("Set Max Stats", &SetMaxStats);
    // The lambdas capture nothing, so each converts to a plain function pointer and all fit in one
    // array. What the captions call Energy is premium in the code.
    const std::pair<const char*, void (*)()> amounts[] = {{"Add Cash (5K)", [] { AddCash(5000); }},
                                                          {"Add Cash (50K)", [] { AddCash(50000); }},
                                                          {"Remove Cash (5K)", [] { RemoveCash(5000); }},
                                                          {"Add Energy (100)", [] { AddPremium(100); }},
                                                          {"Add Energy (1K)", [] { AddPremium(1000); }},
                                                          {"Remove Energy (100)", [] { RemovePremium(100); }},
                                                          {"Add Exp (1)", [] { AddExp(1); }},
                                                          {"Add Exp (5)", [] { AddExp(5); }},
                                                          {"Add Exp (10)", [] { AddExp(10); }}};
    for (const auto& [caption, action] : amounts) factory.AddButton(caption, action);
    for (const TimeOfDayType type :
         {TimeOfDayType::Morning, TimeOfDayType::Noon, TimeOfDayType::Afternoon, TimeOfDayType::Night}) {
        // The type is captured by value, as the button's handler outlives the loop variable.
        factory.AddButton(base::Format("Set {0}", type), [type] { SetTimeOfDay(type); });
    }
    factory.AddButton("Show RateUs Popup", &ShowRateUsPopup);
    factory.AddButton("Reset RateUs Popup", &ResetRateUsCooldown);
}

}  // namespace Quorvel::VazezaDID::Orlix
