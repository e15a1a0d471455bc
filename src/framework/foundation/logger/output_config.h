#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/foundation/logger/severity.h"

namespace Quorvel::FilteredLogger {

/// The filter for messages from one namespace, class or method, such as "Quorvel.Config".
struct CategoryConfig {
    std::string category;
    Severity logTypeFilter = EverySeverity;
    Priority minimumPriority = DefaultPriority;

    static constexpr Severity EvaluateSeverityFilter(bool info, bool warning, bool error) {
        return (info ? Severity::Info : Severity::None) | (warning ? Severity::Warning : Severity::None) |
               (error ? Severity::Error : Severity::None);
    }

    void Fields(auto& f) {
        f("category", category);
        f("logTypeFilter", logTypeFilter);
        f("minimumPriority", minimumPriority);
    }
};

using CategoryList = std::vector<std::shared_ptr<CategoryConfig>>;

/// Says which messages go to which output. The logger reads it once, when it is added.
class ILoggerOutputConfig {
public:
    virtual ~ILoggerOutputConfig() = default;

    virtual CategoryList Categories() const = 0;
    virtual Severity TypeFilter() const = 0;
    /// The registered name of an `ILoggerOutput`.
    virtual std::string OutputProviderType() const = 0;
    virtual bool DisableBuiltInOutput() const = 0;
};

/// A source of one output configuration. The logger makes one of each registered class.
class ILoggerOutputConfigLoader {
public:
    virtual ~ILoggerOutputConfigLoader() = default;

    /// The new and the old configuration; either may be null.
    base::Event<std::shared_ptr<ILoggerOutputConfig>, const ILoggerOutputConfig*>
        LoggerOutputConfigChangedFrom;

    virtual bool AutogenerateCategories() const = 0;
    virtual std::shared_ptr<ILoggerOutputConfig> Load() = 0;
};

}  // namespace Quorvel::FilteredLogger
