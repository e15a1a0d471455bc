/*
 * Gathers small helpers that keep no state of their own. The pointer helpers build on one another:
 * GetMousePos adds a depth to the screen position, and GetMouseWorldPos turns both into a world
 * point through the main camera, which must therefore exist.
 */
#include "game/utility/utils.h"

#include <algorithm>
#include <cmath>

#include "base/date_time.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game::Utils {

engine::Ref<engine::Camera> GetMainCamera() {
    return engine::Camera::Main();
}

engine::Vec3 GetMousePos() {
    return {engine::Input().Primary().position, std::abs(GetMainCamera()->GetNode().Position().z)};
}

engine::Vec3 GetMouseWorldPos() {
    const engine::Vec3 mouse = GetMousePos();
    return GetMainCamera()->ScreenToWorld(engine::Vec2(mouse), mouse.z);
}

engine::Ray GetMouseRay() {
    return GetMainCamera()->ScreenPointToRay(engine::Input().Primary().position);
}

bool IsInputOverUI() {
    const auto events = engine::EventSystem::Current();
    if (!events) return true;
    const auto hits = events->RaycastAll(engine::Input().Primary().position);
    // One hit outside the pass-through layer is enough to block, even if pass-through widgets were
    // hit too.
    return std::any_of(hits.begin(), hits.end(),
                       [](const auto& hit) { return hit->Layer() != PassThroughUiLayer; });
}

std::string GetTimeStringFromSeconds(int seconds, std::string_view format) {
    const auto span = base::TimeSpan::FromSeconds(seconds);
    std::string text = base::ReplaceAll(format, "hh", base::ToText(span.Hours(), "00"));
    text = base::ReplaceAll(text, "mm", base::ToText(span.Minutes(), "00"));
    return base::ReplaceAll(text, "ss", base::ToText(span.Seconds(), "00"));
}

std::string GetHourTime(float time) {
    constexpr int Noon = 12 * 3600;
    constexpr int OnePm = 13 * 3600;
    const int seconds = base::TruncateToInt(time);
    // Twelve hours come off only from one o'clock on: 45000 seconds stays 12:30 PM, while 46800
    // becomes 3600 and reads 01:00 PM.
    return GetTimeStringFromSeconds(seconds >= OnePm ? seconds - Noon : seconds, "hh:mm") +
           (seconds < Noon ? " AM" : " PM");
}

std::string FormatTime(float time) {
    // Minutes are not carried into hours, so 3725 gives 62:05; a negative time gives 0:00.
    const int seconds = std::max(0, base::TruncateToInt(time));
    return base::Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

float NormalizeValue(float value, float max, float min) {
    // `max` comes before `min` and must differ from it. Values outside the range give results
    // below 0 or above 1.
    return (value - min) / (max - min);
}

float GetEuler360Rotation(float degrees) {
    const float shifted = degrees + 180;
    // For 190, `shifted` is 370, which wraps to 10 and returns -170.
    return std::clamp(shifted - 360 * std::floor(shifted / 360), 0.f, 360.f) - 180;
}

float GetAngleBetweenForwards(engine::Vec3 forward1, engine::Vec3 forward2) {
    return engine::Angle(engine::Vec3(forward1.x, 0, forward1.z), forward2);
}

bool CompareLayers(int layer, engine::LayerMask mask) {
    return (mask & engine::MaskOf(layer)) != 0;
}

void CleanChildrens(engine::Node& parent) {
    for (engine::Node* child : parent.Children()) child->Destroy();
}

bool HandleRngDraw(float drawRarity, float luckModifier) {
    constexpr float PercentPerLuck = 0.05f;
    // With a rarity of 5 and a luck of 20, draws up to 6 win.
    return base::Random().Range(0.f, 100.f) - PercentPerLuck * luckModifier <= drawRarity;
}

}  // namespace game::Utils
