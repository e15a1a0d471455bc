#include "game/clock/game_time_span.h"

#include <cmath>

#include "game/strings/localization_manager.h"

namespace game {

// The seconds of the day are taken out in whole ticks first: a float holds the total of many days only to a
// fraction of a second.
GameTimeSpan::GameTimeSpan(base::TimeSpan duration)
    : Day(duration.Days()),
      DayTime(static_cast<float>(static_cast<double>(duration.ticks % base::TimeSpan::TicksPerDay) /
                                 base::TimeSpan::TicksPerSecond)) {}

base::TimeSpan GameTimeSpan::AsTimeSpan() const {
    return base::TimeSpan::FromDays(Day) + base::TimeSpan::FromMilliseconds(std::round(DayTime * 1000.0));
}

std::string GameTimeSpan::ToLocalizedString() const {
    const base::TimeSpan span = AsTimeSpan();
    return LocalizationManager::GetLocalizedStringParams("UI_GAME_TIME_SPAN_FMT",
                                                         {span.Days(), span.Hours(), span.Minutes()});
}

}  // namespace game
