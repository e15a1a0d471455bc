#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/json.h"

namespace standins {

/// The name of the stand-ins' settings in the assets folder, and of a tester's changes in the data folder.
inline constexpr const char* SettingsFile = "stand_ins.json";

/// Reads the settings afresh, with the tester's members laid over the shipped ones, and hands `read` one
/// section. Unreadable settings, or an error from `read`, give a warning and false.
bool ReadSettings(std::string_view section, const std::function<void(const engine::JsonField&)>& read);

}  // namespace standins
