/*
 * Carries the command line's choices to a run; an empty optional leaves the default to the code
 * that reads it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/application.h"

namespace playtest {

struct Options {
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshots;
    engine::ScreenInfo screen;
    std::string language = "en";
    std::optional<int> days;
    int frames = 100'000;
    int kills = 200;
};

}  // namespace playtest
