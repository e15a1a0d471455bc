/*
 * Passes the static calls of the front on to one shared logger. Sending or testing a message never
 * creates the outputs, while changing a configuration or the category switch creates them first.
 */
#include "framework/foundation/logger/log.h"

#include "base/runtime.h"
#include "framework/foundation/logger/logger.h"

namespace Quorvel {
namespace {

FilteredLogger::Logger& TheLogger() {
    return base::Static<FilteredLogger::Logger>();
}

}  // namespace

// Wraps a ready text as a builder that owns it, so the logger handles both kinds of message alike.
FilteredLogger::Message::Message(std::string text, Caller caller)
    : build([text = std::move(text)] { return text; }), caller(caller) {}

void Log::Info(const Message& message, Priority priority) {
    TheLogger().Log(message, priority, Severity::Info);
}

void Log::Warning(const Message& message, Priority priority) {
    TheLogger().Log(message, priority, Severity::Warning);
}

void Log::Error(const Message& message, Priority priority) {
    TheLogger().Log(message, priority, Severity::Error);
}

bool Log::CanDisplayLog(Severity severity, Priority priority, Message::Caller caller) {
    return TheLogger().CanDisplayLog(nullptr, caller, priority, severity);
}

bool Log::CanDisplayLog(const OutputConfig& config, Severity severity, Priority priority,
                        Message::Caller caller) {
    return TheLogger().CanDisplayLog(&config, caller, priority, severity);
}

void Log::Create() {
    // Loading twice would make every loader again and subscribe to it again.
    if (!IsCreated()) TheLogger().LoadOutputs();
}

bool Log::IsCreated() {
    return TheLogger().IsLoaded();
}

void Log::AddConfig(std::shared_ptr<OutputConfig> config) {
    // Replacing copies the published list, which is null until the outputs are loaded.
    Create();
    TheLogger().ReplaceConfig(std::move(config), nullptr);
}

void Log::RemoveConfig(const OutputConfig& config) {
    Create();
    TheLogger().ReplaceConfig(nullptr, &config);
}

bool Log::AutogenerateCategories() {
    return TheLogger().AutogenerateCategories;
}

void Log::SetAutogenerateCategories(bool generate) {
    // Must come before the assignment, because loading sets the same switch from the loaders and
    // would overwrite the value.
    Create();
    TheLogger().AutogenerateCategories = generate;
}

}  // namespace Quorvel
