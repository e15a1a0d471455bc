#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/platform/application.h"

namespace app {

struct Options {
    std::optional<std::string> dataDir;
    engine::ScreenInfo window;
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
};

/// The options, or the exit code once the help, the version or a complaint has been printed.
std::variant<Options, int> ReadOptions(int argc, char** argv);

}  // namespace app
