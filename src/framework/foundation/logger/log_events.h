#pragma once

#include <string>

#include "framework/foundation/logger/log.h"

// The logger's front in a form that can subscribe to an event which carries a text.
namespace Quorvel::FilteredLogger::LogEvents {

inline void Info(const std::string& text) {
    Log::Info(text);
}

inline void Warning(const std::string& text) {
    Log::Warning(text);
}

inline void Error(const std::string& text) {
    Log::Error(text);
}

}  // namespace Quorvel::FilteredLogger::LogEvents
