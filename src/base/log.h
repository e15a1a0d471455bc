#pragma once

#include <exception>
#include <optional>
#include <string>

#include "base/event.h"
#include "base/format.h"

namespace base {

BOOST_DEFINE_ENUM_CLASS(LogType, Error, Assert, Warning, Log, Exception)

struct LogEntry {
    LogType type;
    std::string text;

    bool IsError() const { return type != LogType::Warning && type != LogType::Log; }
};

/// The engine log, reached as `Static<LogStream>()`. It only passes lines on: the program prints them, the
/// tester overlay shows them, and tests fail on the errors among them.
struct LogStream {
    Event<const LogEntry&> Logged;              ///< Every line, on the thread that wrote it.
    Event<const LogEntry&> LoggedOnMainThread;  ///< Only the main thread's lines.
};

/// Goes to the standard error stream when there is no runtime.
void WriteLog(LogType type, std::string text);

/// With arguments `text` is a `Format` pattern; without, it is written as it stands.
template <class... Args>
void LogAs(LogType type, std::string_view text, const Args&... args) {
    WriteLog(type, sizeof...(args) == 0 ? std::string(text) : Format(text, args...));
}

template <class... Args>
void LogInfo(std::string_view text, const Args&... args) {
    LogAs(LogType::Log, text, args...);
}

template <class... Args>
void LogWarning(std::string_view text, const Args&... args) {
    LogAs(LogType::Warning, text, args...);
}

template <class... Args>
void LogError(std::string_view text, const Args&... args) {
    LogAs(LogType::Error, text, args...);
}

void LogException(std::exception_ptr error);

/// Calls `work`, and logs an error that leaves it instead of passing it on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        LogException(std::current_exception());
    }
}

}  // namespace base
