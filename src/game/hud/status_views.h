#pragma once

#include "game/screens/widget_types.h"

namespace game {

class ProgressBar;
enum class DayType;

/// The player's dollars and premium currency.
class CurrencyCounters final : public engine::Component {
public:
    engine::Ref<engine::Label> Dollars;
    engine::Ref<engine::Label> PremiumCurrency;

    void UpdateDollars(float dollars);
    void UpdatePremium(int premium);
};

/// The store level and the way to the next one.
class StoreLevelView final : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<ProgressBar> progress;

    /// `level` as the player counts it.
    void UpdateValue(int level, float fraction);

private:
    void OnStart() override;
    void ShowLevel();

    int lastLevel = 1;
};

/// The weekday and the time of day.
class CalendarView final : public engine::Component {
public:
    engine::Ref<engine::Label> dayLabel;
    engine::Ref<engine::Label> hourLabel;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowDay();
    void ShowHour();

    float prevTime = -1;
    DayType dayType{};
};

}  // namespace game
