#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/random.h"
#include "engine/math/shapes.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game::Utils {

/// Widgets on this layer let taps through to the world.
constexpr int PassThroughUiLayer = 13;

engine::Ref<engine::Camera> GetMainCamera();
/// In pixels, with the camera's distance from the plane z = 0 as depth.
engine::Vec3 GetMousePos();
engine::Vec3 GetMouseWorldPos();
engine::Ray GetMouseRay();
/// Whether the pointer is over a widget that keeps it from the world. True without an event system.
bool IsInputOverUI();

/// Replaces "hh", "mm" and "ss" in `format`.
std::string GetTimeStringFromSeconds(int seconds, std::string_view format);
/// "01:00 PM" for a time of day in seconds. Midnight reads "00:00 AM".
std::string GetHourTime(float time);
/// "2:05" for a duration in seconds.
std::string FormatTime(float time);

float NormalizeValue(float value, float max, float min);
/// Wraps an angle into [-180, 180).
float GetEuler360Rotation(float degrees);
/// In degrees. Only the first direction is flattened.
float GetAngleBetweenForwards(engine::Vec3 forward1, engine::Vec3 forward2);
bool CompareLayers(int layer, engine::LayerMask mask);
void CleanChildrens(engine::Node& parent);
/// `drawRarity` is a percentage; each point of luck adds a twentieth of one.
bool HandleRngDraw(float drawRarity, float luckModifier);

template <class List>
void ShuffleList(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[base::Random().Range(0, count)], list[count - 1]);
    }
}

}  // namespace game::Utils
