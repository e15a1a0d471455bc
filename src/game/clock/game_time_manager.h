#pragma once

#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/math/color.h"
#include "framework/foundation/tester/inspectable.h"
#include "game/clock/day_settings.h"
#include "game/clock/game_time_span.h"
#include "game/save/savable.h"
#include "game/singleton/singleton.h"

namespace game {

/// The day clock. It runs to the day's end, waits there until the player ends the day, and lights the scene.
class GameTimeManager final : public Singleton<GameTimeManager>,
                              public ISavable,
                              public Quorvel::VazezaDID::IInspectable {
public:
    float _timeMultiplier = 60;  ///< Clock seconds to one second of play.
    engine::Gradient skyGradient, equatorGradient, groundGradient, lightGradient;
    std::vector<TimeOfDayData> timeOfDayDatas;  ///< In the order of the day; at least one.

    base::Event<> DayEnded;
    base::Event<> NewDayStarted;
    static base::Event<DayStateType>& e_OnDayStateChanged();

    DayType CurrentDayType() const;
    DayStateType CurrentDayState() const { return currentDayState; }
    /// Seconds after midnight.
    float CurrentTime() const { return currentTime; }
    unsigned CurrentDayNumber() const { return currentDayNumber; }
    GameTimeSpan Now() const { return {static_cast<int>(currentDayNumber), currentTime}; }
    /// 0 at the day's start, 1 at its end.
    float DayFraction() const;
    int HoursToNight() const;

    void HandleNextDay();
    /// Jumps to the end of that phase.
    void DebugSetTimeOfDayType(TimeOfDayType type);
    void SaveData(bool force) override;
    /// The clock's pace and where the day stands, for testers.
    void Inspect(Quorvel::VazezaDID::IInspectorVisitor& visitor) override;

    /// The game runs at the product of every caller's factor.
    void AddTimeScaleModifier(const void* caller, float factor);
    void RemoveTimeScaleModifier(const void* caller);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDataLoaded();
    void HandleTime();
    void HandleNight();
    void HandleEnvironmentChange();
    void ChangeDayState(DayStateType state, bool save);
    void ApplyTimeScale();

    DayStateType currentDayState = DayStateType::Day;
    float currentTime = 18'015;
    unsigned currentDayNumber = 0;
    float prevSaved = 0;
    bool timeloaded = false;
    base::OrderedMap<const void*, float> timeScaleModifiers;
};

}  // namespace game
