#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/foundation/logger/log.h"
#include "framework/foundation/logger/outputs.h"

namespace Quorvel::FilteredLogger {

/// The categories of a message logged from the function with this signature, widest first: "Quorvel",
/// "Quorvel.PropertyTree", "Quorvel.PropertyTree.Update". A class outside any namespace has only its name.
std::vector<std::string> CategoriesOfCaller(std::string_view signature);

/// Hands each message to the outputs whose filters let it through. Use it through `Log`.
class Logger : public base::Lifetime {
public:
    std::atomic<bool> AutogenerateCategories = false;

    void LoadOutputs();
    bool IsLoaded() const { return Snapshot() != nullptr; }

    void Log(const Message& message, Priority priority, Severity severity) const;
    /// A null `config` stands for the default configuration. True when there is no such configuration.
    bool CanDisplayLog(const ILoggerOutputConfig* config, const Message::Caller& caller, Priority priority,
                       Severity severity) const;

    /// Removes and adds in one step as other threads see it. Either may be null.
    void ReplaceConfig(std::shared_ptr<ILoggerOutputConfig> added, const ILoggerOutputConfig* removed);

private:
    /// A configuration's filters by value, so that other threads never read a section that is being patched.
    struct OutputConfiguration {
        std::shared_ptr<ILoggerOutputConfig> config;
        std::shared_ptr<Output::ILoggerOutput> output;
        Severity typeFilter;
        bool disablesBuiltIn;
        std::vector<CategoryConfig> sortedCategories;

        bool CategoriesAllow(const std::vector<std::string>& categories, Priority priority,
                             Severity severity) const;
    };
    using Configurations = std::vector<OutputConfiguration>;

    void Add(Configurations& list, std::shared_ptr<ILoggerOutputConfig> config) const;
    void Publish(Configurations list);
    void FollowLoaders();
    std::shared_ptr<const Configurations> Snapshot() const;

    std::vector<std::shared_ptr<ILoggerOutputConfigLoader>> loaders;
    std::optional<OutputConfiguration> builtIn;
    bool builtInDisabled = false;

    mutable std::mutex mutex;
    std::shared_ptr<const Configurations> configurations;
};

}  // namespace Quorvel::FilteredLogger
