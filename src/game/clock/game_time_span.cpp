#include "game/clock/game_time_span.h"

#include <cmath>

#include "game/strings/localization_manager.h"

namespace game {
namespace {

constexpr float SecondsPerDay = 86'400;

}  // namespace

GameTimeSpan::GameTimeSpan(base::TimeSpan duration)
    : Day(duration.Days()), DayTime(static_cast<float>(duration.TotalSeconds()) - Day * SecondsPerDay) {}

base::TimeSpan GameTimeSpan::AsTimeSpan() const {
    return base::TimeSpan::FromDays(Day) + base::TimeSpan::FromMilliseconds(std::round(DayTime * 1000.0));
}

std::string GameTimeSpan::ToLocalizedString() const {
    const base::TimeSpan span = AsTimeSpan();
    return LocalizationManager::GetLocalizedStringParams("UI_GAME_TIME_SPAN_FMT",
                                                         {span.Days(), span.Hours(), span.Minutes()});
}

}  // namespace game
