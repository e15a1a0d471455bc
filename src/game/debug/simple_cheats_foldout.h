#pragma once

#include "framework/foundation/tester/foldout.h"
#include "game/clock/day_settings.h"

namespace Quorvel::VazezaDID::Orlix {

/// The tester page that changes the saved game: money, energy, experience, the time of day, a full wipe and
/// the rating prompt. Each button that finds no instance of what it needs logs that and does nothing.
class SimpleCheatsFoldout final : public IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Simple Cheats"; }
    void FillContent(IElementFactory& factory) override;

    static void AddCash(int amount);
    static void RemoveCash(int amount);
    static void AddPremium(int amount);
    static void RemovePremium(int amount);
    static void AddExp(int amount);
    static void SetTimeOfDay(game::TimeOfDayType type);
    static void SetMaxStats();
    /// Deletes the saves and the preferences. Nothing is saved for the rest of the run.
    static void ClearData();
    static void ShowRateUsPopup();
    /// Makes the next `ShowRateUsPopup` show the prompt.
    static void ResetRateUsCooldown();
};

}  // namespace Quorvel::VazezaDID::Orlix
