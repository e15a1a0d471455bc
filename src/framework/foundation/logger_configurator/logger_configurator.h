#pragma once

#include "framework/foundation/logger/output_config.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel {

namespace Logging {

/// Hands out the logger's configuration, and is what services start after when they need it in place.
class ILoggerConfiguratorService : public virtual ICoreService {
public:
    /// Null until the logger has been created.
    virtual std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() const = 0;
};

using ILoggerConfiguratorModule = ILoggerConfiguratorService;

}  // namespace Logging

namespace FilteredLoggerConfigurator {

/// Gives the logger the "logger" section, and gives it again whenever a patch has changed it.
class LoggerConfiguratorOutputLoader final : public FilteredLogger::ILoggerOutputConfigLoader,
                                             public base::Lifetime {
public:
    bool AutogenerateCategories() const override;
    std::shared_ptr<FilteredLogger::ILoggerOutputConfig> Load() override;
};

/// The default logger configurator. It holds nothing itself.
class LoggerConfiguratorService final : public AsyncCoreService, public Logging::ILoggerConfiguratorService {
public:
    static ServiceInfo Info();

    std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerOutputConfig() const override;

private:
    void OnInitialize(ResultCallback finished) override { finished(true); }
    void OnDeinitialize(Callback finished) override { finished(); }
};

}  // namespace FilteredLoggerConfigurator

}  // namespace Quorvel
