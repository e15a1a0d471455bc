#pragma once

#include "base/log.h"
#include "base/runtime.h"
#include "wrenly/wrenly_settings.h"

/// The client's tagged lines in the engine log. With arguments, a message is a `Format` pattern.
namespace wrenly::Logger {

struct Switches {
    bool EnableInfos = true;
    bool EnableErrors = true;
};

inline Switches& Options() {
    return base::Static<Switches>();
}

template <class... Args>
void Info(std::string_view message, const Args&... args) {
    if (Options().EnableInfos)
        base::LogInfo(base::Format("{0} {1}", WrenlySettings::LoggerPrefix, message), args...);
}

template <class... Args>
void Error(std::string_view message, const Args&... args) {
    if (Options().EnableErrors)
        base::LogError(base::Format("{0} {1}", WrenlySettings::LoggerPrefix, message), args...);
}

}  // namespace wrenly::Logger
