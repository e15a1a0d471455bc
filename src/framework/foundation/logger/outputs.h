#pragma once

#include <string>

#include "framework/foundation/logger/output_config.h"

namespace Quorvel::FilteredLogger {

namespace Output {

/// Where accepted messages go. It is called on the thread that logs.
class ILoggerOutput {
public:
    virtual ~ILoggerOutput() = default;
    virtual void Log(const std::string& message, Priority priority, Severity severity) = 0;
};

/// Writes to the engine log.
class EngineOutput final : public ILoggerOutput {
public:
    static constexpr const char* TypeName = "Quorvel.FilteredLogger.Output.EngineOutput";

    void Log(const std::string& message, Priority priority, Severity severity) override;
};

/// Writes lines to the standard output stream.
class ConsoleOutput final : public ILoggerOutput {
public:
    void Log(const std::string& message, Priority priority, Severity severity) override;
};

}  // namespace Output

/// Sends everything to the engine log, unless another configuration disables it.
class BuiltInOutputConfig final : public ILoggerOutputConfig {
public:
    CategoryList Categories() const override { return {}; }
    Severity TypeFilter() const override { return EverySeverity; }
    std::string OutputProviderType() const override { return Output::EngineOutput::TypeName; }
    bool DisableBuiltInOutput() const override { return false; }
};

/// Supplies the built-in configuration.
class BuiltInOutputConfigLoader final : public ILoggerOutputConfigLoader {
public:
    bool AutogenerateCategories() const override { return false; }
    std::shared_ptr<ILoggerOutputConfig> Load() override { return config; }

private:
    std::shared_ptr<BuiltInOutputConfig> config = std::make_shared<BuiltInOutputConfig>();
};

}  // namespace Quorvel::FilteredLogger
