#pragma once

#include <utility>

#include "base/enum.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(DayStateType, Day, Night)
BOOST_DEFINE_ENUM_CLASS(DayType, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday)
BOOST_DEFINE_ENUM_CLASS(TimeOfDayType, Morning, Noon, Afternoon, Night)

/// When the working day begins and ends, in seconds after midnight.
struct GameDataSO {
    float _dayStartTime = 0;
    float _dayEndTime = 0;

    std::pair<float, float> GetDayTimesData() const { return {_dayStartTime, _dayEndTime}; }
};

/// One phase of the day and the light that is reached at its end.
struct TimeOfDayData {
    game::TimeOfDayType TimeOfDayType = game::TimeOfDayType::Morning;
    float TimeOfDayEndDayState = 1;  ///< As a share of the working day.
    float LightIntensity = 1;
    float SkyboxExposure = 1;
    float SkyboxAtmosphereThickness = 1;

    bool IsTimeOfDayFinished(float fraction) const { return fraction >= TimeOfDayEndDayState; }
};

}  // namespace game
