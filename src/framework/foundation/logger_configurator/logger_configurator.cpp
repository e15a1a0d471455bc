/*
 * Connects the logger to its configuration section. The loader fetches the section and stores it
 * in one shared place, from which the category switch and the service read it; both find it null
 * before the first load. When the section is updated externally, the loader raises its event so
 * that the logger reads the filters again.
 */
#include "framework/foundation/logger_configurator/logger_configurator.h"

#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/logger_configurator/logger_configurator_config_node.h"

namespace Quorvel::FilteredLoggerConfigurator {
namespace {

using Configuration::LoggerConfiguratorConfigNode;

struct SectionInUse {
    std::shared_ptr<LoggerConfiguratorConfigNode> configNode;
};

std::shared_ptr<LoggerConfiguratorConfigNode>& ConfigNode() {
    return base::Static<SectionInUse>().configNode;
}

}  // namespace

FilteredLogger::CategoryList LoggerConfiguratorConfigNode::Categories() const {
    if (!allCategories) {
        // The order matters where a category occurs twice: the logger keeps the first entry, so
        // predefined ones win over custom ones, and those over groups.
        allCategories = predefinedCategories.categories;
        const auto append = [&](const auto& list) {
            allCategories->insert(allCategories->end(), list.begin(), list.end());
        };
        append(customCategories);
        for (const CategoryGroup& group : groupedCategories) append(group.categories);
    }
    return *allCategories;
}

bool LoggerConfiguratorOutputLoader::AutogenerateCategories() const {
    return ConfigNode() && ConfigNode()->CurrentBuildFilterSettings().autogenerateCategories;
}

std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerConfiguratorOutputLoader::Load() {
    RenewLifetime();
    ConfigNode() = Config::ConfigTools::LoadConfig()->GetConfigNode<LoggerConfiguratorConfigNode>();
    // The same section is passed as new and as old, which makes the logger drop its copied filters
    // and take fresh ones.
    ConfigNode()->UpdatedExternally.Subscribe(
        this, [this] { LoggerOutputConfigChangedFrom.Raise(ConfigNode(), ConfigNode().get()); });
    return ConfigNode();
}

ServiceInfo LoggerConfiguratorService::Info() {
    return {.identity = typeid(ILoggerConfiguratorService),
            .required = Services<>(),
            .formerly = {"FilteredLoggerConfigurator.LoggerConfigurator",
                         "FilteredLoggerConfigurator.LoggerConfiguratorService"}};
}

std::shared_ptr<FilteredLogger::ILoggerOutputConfig> LoggerConfiguratorService::LoggerOutputConfig() const {
    return ConfigNode();
}

}  // namespace Quorvel::FilteredLoggerConfigurator
