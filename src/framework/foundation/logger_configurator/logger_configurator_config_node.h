#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/config/config_node.h"
#include "framework/foundation/logger/outputs.h"

namespace Quorvel::FilteredLoggerConfigurator {

/// The output and the severities for one kind of build.
struct BuildFilterSettings {
    std::string outputType = FilteredLogger::Output::EngineOutput::TypeName;
    FilteredLogger::Severity typeFilter = FilteredLogger::EverySeverity;
    bool autogenerateCategories = true;

    void Fields(auto& f) {
        f("outputType", outputType);
        f("typeFilter", typeFilter);
        f("autogenerateCategories", autogenerateCategories);
    }
};

/// Category filters that belong together.
struct CategoryGroup {
    std::string name = "New Group";
    FilteredLogger::CategoryList categories;

    void Fields(auto& f) {
        f("name", name);
        f("categories", categories);
    }
};

/// What the logger's section holds.
struct LoggerSettings {
    BuildFilterSettings releaseBuildFilterSettings{
        .typeFilter = FilteredLogger::Severity::Warning | FilteredLogger::Severity::Error,
        .autogenerateCategories = false};
    BuildFilterSettings devBuildFilterSettings;  ///< Kept in the file for its authors, like the next.
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories{.name = "Predefined Categories"};
    FilteredLogger::CategoryList customCategories;
    std::vector<CategoryGroup> groupedCategories;

    void Fields(auto& f) {
        f("releaseBuildFilterSettings", releaseBuildFilterSettings);
        f("devBuildFilterSettings", devBuildFilterSettings);
        f("editorFilterSettings", editorFilterSettings);
        f("predefinedCategories", predefinedCategories);
        f("customCategories", customCategories);
        f("groupedCategories", groupedCategories);
    }
};

/// The section in its older form, filed under the name of this class.
class LoggerConfiguratorLegacyJsonConfigNode final : public Config::JsonConfigNode, public LoggerSettings {};

namespace Configuration {

/// The "logger" section, which replaces the built-in output.
class LoggerConfiguratorConfigNode final : public Config::ConfigNode,
                                           public FilteredLogger::ILoggerOutputConfig,
                                           public LoggerSettings {
public:
    static constexpr std::string_view Key = "logger";

    const BuildFilterSettings& CurrentBuildFilterSettings() const { return releaseBuildFilterSettings; }

    /// Joined at the first call: a patch may change these entries, but those it adds wait for the next
    /// launch.
    FilteredLogger::CategoryList Categories() const override;
    FilteredLogger::Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
    std::string OutputProviderType() const override { return CurrentBuildFilterSettings().outputType; }
    bool DisableBuiltInOutput() const override { return true; }

private:
    mutable std::optional<FilteredLogger::CategoryList> allCategories;
};

}  // namespace Configuration

}  // namespace Quorvel::FilteredLoggerConfigurator
