#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "base/format.h"
#include "framework/foundation/logger/severity.h"

namespace Quorvel {

namespace FilteredLogger {

class ILoggerOutputConfig;

/// A text, or a function that builds one only for the outputs that take it, with the function that logs it.
struct Message {
    using Caller = std::source_location;

    Message(std::string text, Caller caller = Caller::current());
    Message(std::string_view text, Caller caller = Caller::current()) : Message(std::string(text), caller) {}
    Message(const char* text, Caller caller = Caller::current()) : Message(std::string(text), caller) {}

    template <std::invocable Builder>
    Message(Builder builder, Caller caller = Caller::current()) : build(std::move(builder)), caller(caller) {}

    std::function<std::string()> build;
    Caller caller;
};

/// A `base::Format` pattern with the function that logs it.
struct Pattern {
    template <std::convertible_to<std::string_view> Text>
    Pattern(const Text& text, Message::Caller caller = Message::Caller::current())
        : text(text), caller(caller) {}

    /// The message refers to the pattern and the arguments, so it must be sent before they end.
    template <class... Args>
    Message With(const Args&... args) const {
        return {[&] { return base::Format(text, args...); }, caller};
    }

    std::string_view text;
    Message::Caller caller;
};

}  // namespace FilteredLogger

/// The front of the framework's logger, safe from any thread. Until `Create` it writes to the engine log.
class Log {
public:
    using Message = FilteredLogger::Message;
    using Pattern = FilteredLogger::Pattern;
    using Priority = FilteredLogger::Priority;
    using Severity = FilteredLogger::Severity;
    using OutputConfig = FilteredLogger::ILoggerOutputConfig;

    static void Info(const Message& message, Priority priority = FilteredLogger::DefaultPriority);
    static void Warning(const Message& message, Priority priority = FilteredLogger::DefaultPriority);
    static void Error(const Message& message, Priority priority = FilteredLogger::DefaultPriority);

    static void InfoFormat(Pattern pattern, const auto&... args) { Info(pattern.With(args...)); }
    static void WarningFormat(Pattern pattern, const auto&... args) { Warning(pattern.With(args...)); }
    static void ErrorFormat(Pattern pattern, const auto&... args) { Error(pattern.With(args...)); }

    static void InfoFormat(Priority priority, Pattern pattern, const auto&... args) {
        Info(pattern.With(args...), priority);
    }
    static void WarningFormat(Priority priority, Pattern pattern, const auto&... args) {
        Warning(pattern.With(args...), priority);
    }
    static void ErrorFormat(Priority priority, Pattern pattern, const auto&... args) {
        Error(pattern.With(args...), priority);
    }

    /// Whether the default output, or the one made from `config`, takes such a message.
    static bool CanDisplayLog(Severity severity, Priority priority = FilteredLogger::DefaultPriority,
                              Message::Caller caller = Message::Caller::current());
    static bool CanDisplayLog(const OutputConfig& config, Severity severity,
                              Priority priority = FilteredLogger::DefaultPriority,
                              Message::Caller caller = Message::Caller::current());

    /// Builds the logger from the registered loaders, once per runtime. This and all below: main thread only.
    static void Create();
    static bool IsCreated();

    static void AddConfig(std::shared_ptr<OutputConfig> config);
    static void RemoveConfig(const OutputConfig& config);
    static bool AutogenerateCategories();
    static void SetAutogenerateCategories(bool generate);
};

}  // namespace Quorvel
