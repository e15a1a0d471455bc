/*
 * Advances the day clock frame by frame and turns its time into light for the scene. OnDataLoaded
 * must first take the time and day number from DataSaver; until then the clock stands still. At
 * the end of the day it stops and the state becomes Night, until HandleNextDay starts the next
 * day. Changes of state go through ChangeDayState, which informs listeners before it saves. Apart
 * from the clock, the class combines its callers' factors into the engine's time scale.
 */
#include "game/clock/game_time_manager.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/render/lighting.h"
#include "engine/scene/time.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"

namespace game {
namespace {

constexpr float SecondsPerHour = 3600;
constexpr float SecondsBetweenRecords = 1200;
constexpr unsigned DaysPerWeek = 7;

float DayStart() {
    return GameManager::Instance()->GetGameData()->_dayStartTime;
}

float DayEnd() {
    return GameManager::Instance()->GetGameData()->_dayEndTime;
}

/// The phase that holds at `fraction` of the day, with its light part of the way from the phase before.
TimeOfDayData PhaseAt(const std::vector<TimeOfDayData>& phases, float fraction) {
    // An empty list makes at() throw. With phases ending at 0.25 and 0.5, a fraction of 0.375 has
    // finished the first, so the second becomes current and its light is blended by (0.375 - 0.25)
    // / (0.5 - 0.25) = 0.5.
    TimeOfDayData current = phases.at(0);
    TimeOfDayData previous = current;
    for (std::size_t i = 1; i < phases.size(); ++i) {
        if (!phases[i - 1].IsTimeOfDayFinished(fraction)) continue;
        previous = phases[i - 1];
        current = phases[i];
    }
    // During the first phase there is no earlier light to start from, so its own values hold
    // unblended.
    if (current.TimeOfDayType == previous.TimeOfDayType) return current;

    const float blend =
        engine::InverseLerp(previous.TimeOfDayEndDayState, current.TimeOfDayEndDayState, fraction);
    for (const auto value : {&TimeOfDayData::LightIntensity, &TimeOfDayData::SkyboxExposure,
                             &TimeOfDayData::SkyboxAtmosphereThickness}) {
        current.*value = engine::Lerp(previous.*value, current.*value, blend);
    }
    return current;
}

}  // namespace

base::Event<DayStateType>& GameTimeManager::e_OnDayStateChanged() {
    struct Changed : base::Event<DayStateType> {};
    return base::Static<Changed>();
}

DayType GameTimeManager::CurrentDayType() const {
    // Day 0 is a Monday; day 9 gives 9 % 7 = 2, a Wednesday.
    return static_cast<DayType>(currentDayNumber % DaysPerWeek);
}

float GameTimeManager::DayFraction() const {
    return (currentTime - DayStart()) / (DayEnd() - DayStart());
}

int GameTimeManager::HoursToNight() const {
    // Rounds up: 9000 seconds left are 2.5 hours and give 3. From the day's end on the result is
    // 0.
    return base::CeilToInt(std::max(DayEnd() - currentTime, 0.0f) / SecondsPerHour);
}

void GameTimeManager::OnCreate() {
    Singleton::OnCreate();
    DataSaver::OnDataLoaded().Subscribe(this, &GameTimeManager::OnDataLoaded);
}

void GameTimeManager::OnDataLoaded() {
    currentTime = DataSaver::Instance()->GetDayTime();
    base::LogInfo("Set time: {0}", currentTime);
    currentDayNumber = DataSaver::Instance()->GetDayNumber();
    // Listeners are told, but nothing is saved, as these values have just come from DataSaver.
    ChangeDayState(currentTime < DayEnd() ? DayStateType::Day : DayStateType::Night, false);
    HandleEnvironmentChange();
    timeloaded = true;
    prevSaved = currentTime;
}

void GameTimeManager::OnFrame() {
    HandleTime();
    HandleEnvironmentChange();
}

void GameTimeManager::HandleTime() {
    if (currentDayState == DayStateType::Night || !timeloaded) return;
    currentTime += _timeMultiplier * engine::Time().delta;
    // The distance is absolute because the clock also moves back, as when a new day begins. At the
    // default multiplier of 60, 1200 clock seconds pass in 20 seconds of frame time.
    if (std::abs(currentTime - prevSaved) >= SecondsBetweenRecords) {
        prevSaved = currentTime;
        SaveData(false);
    }
    if (currentTime >= DayEnd()) HandleNight();
}

void GameTimeManager::HandleNight() {
    // Cuts off what the last frame overshot, so that the day's fraction is exactly 1 through the
    // night.
    currentTime = DayEnd();
    ChangeDayState(DayStateType::Night, true);
}

void GameTimeManager::ChangeDayState(DayStateType state, bool save) {
    base::LogInfo("Changing state : {0}", state);
    currentDayState = state;
    e_OnDayStateChanged().Raise(state);
    if (save) SaveData(true);
}

void GameTimeManager::HandleNextDay() {
    // Raised before the counter moves, so listeners still see the day that is ending.
    DayEnded.Raise();
    ++currentDayNumber;
    currentTime = DayStart();
    ChangeDayState(DayStateType::Day, true);
    HandleEnvironmentChange();
    NewDayStarted.Raise();
}

void GameTimeManager::HandleEnvironmentChange() {
    const float fraction = DayFraction();
    const TimeOfDayData phase = PhaseAt(timeOfDayDatas, fraction);

    const Environment& environment = *Environment::Instance();
    // This asks for the Night phase of the light table, which can begin before the clock's own
    // Night state.
    environment.CheckoutPointLight->SetEnabled(phase.TimeOfDayType == TimeOfDayType::Night);
    environment.MainLight->color = lightGradient.Evaluate(fraction);
    environment.MainLight->intensity = phase.LightIntensity;

    engine::Lighting& lighting = engine::SceneLighting();
    lighting.ambientEquator = equatorGradient.Evaluate(fraction);
    lighting.fogColor = environment.MainLight->color;
    lighting.sky.tint = skyGradient.Evaluate(fraction);
    lighting.sky.ground = groundGradient.Evaluate(fraction);
    lighting.sky.exposure = phase.SkyboxExposure;
    lighting.sky.atmosphereThickness = phase.SkyboxAtmosphereThickness;
}

void GameTimeManager::DebugSetTimeOfDayType(TimeOfDayType type) {
    // Searches from the back, so the last of several phases of one type wins. With a day from
    // 28800 to 72000 and a phase end of 0.5, the clock goes to 50400.
    const auto phase = std::find_if(timeOfDayDatas.rbegin(), timeOfDayDatas.rend(),
                                    [type](const TimeOfDayData& data) { return data.TimeOfDayType == type; });
    if (phase == timeOfDayDatas.rend()) {
        base::LogWarning("The day has no phase {0}", type);
        return;
    }
    currentTime = engine::Lerp(DayStart(), DayEnd(), phase->TimeOfDayEndDayState);
    ChangeDayState(type == TimeOfDayType::Night ? DayStateType::Night : DayStateType::Day, true);
    HandleEnvironmentChange();
}

void GameTimeManager::SaveData(bool force) {
    DataSaver& saver = *DataSaver::Instance();
    saver.SetDayTime(currentTime);
    saver.SetDayNumber(static_cast<int>(currentDayNumber));
    if (force) saver.SaveData();
}

void GameTimeManager::AddTimeScaleModifier(const void* caller, float factor) {
    timeScaleModifiers.Set(caller, factor);
    ApplyTimeScale();
}

void GameTimeManager::RemoveTimeScaleModifier(const void* caller) {
    if (timeScaleModifiers.Remove(caller)) ApplyTimeScale();
}

void GameTimeManager::ApplyTimeScale() {
    float scale = 1;
    // Multiplied afresh from 1 rather than divided out, so a factor of 0 can be removed: 0 and 2
    // give 0, and without the 0 the scale is 2.
    for (const auto& [caller, factor] : timeScaleModifiers) scale *= factor;
    engine::Time().scale = scale;
}

void GameTimeManager::Inspect(Quorvel::VazezaDID::IInspectorVisitor& visitor) {
    constexpr engine::Vec2 Paces{1, 1000};
    // The pace is passed as the member itself, with a range of 1 to 1000; the other values are
    // passed as text made from their current state.
    visitor.Field("_timeMultiplier", _timeMultiplier, Paces);
    visitor.Field("CurrentTime", base::Format("{0}", currentTime));
    visitor.Field("CurrentDayNumber", base::Format("{0}", currentDayNumber));
    visitor.Field("CurrentDayState", base::Format("{0}", currentDayState));
}

}  // namespace game
