/*
 * Routes each message through a list of configurations, each with an output and its filters.
 * Loading asks every loader for a configuration and publishes the first list; later changes copy
 * that list, edit the copy and publish it whole. Logging threads take a snapshot and work on it
 * without the lock, so a published list must never be modified. The built-in configuration is kept
 * aside, to return when no other one disables it.
 */
#include "framework/foundation/logger/logger.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "base/type_name.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::FilteredLogger {
namespace {

// Keeps only characters outside angle brackets, counting the nesting: "Box<Pair<int, int>>::Put"
// becomes "Box::Put". A closing bracket with no open one is kept.
std::string WithoutTemplateArguments(std::string_view signature) {
    std::string kept;
    int depth = 0;
    for (const char c : signature) {
        if (c == '<') ++depth;
        if (depth == 0) kept += c;
        if (c == '>' && depth > 0) --depth;
    }
    return kept;
}

/// Most specific first, and each category once.
std::vector<CategoryConfig> SortedCategories(const ILoggerOutputConfig& config) {
    const auto depth = [](const CategoryConfig& entry) { return std::ranges::count(entry.category, '.'); };
    std::vector<CategoryConfig> sorted;
    std::vector<std::string> duplicates;
    for (const auto& entry : config.Categories()) {
        if (std::ranges::count(sorted, entry->category, &CategoryConfig::category) == 0) {
            // Depth is the number of dots. Inserting after entries of equal depth keeps their
            // configured order, so depths 0, 2, 1, 2 end up as 2, 2, 1, 0.
            sorted.insert(std::ranges::upper_bound(sorted, depth(*entry), std::greater(), depth), *entry);
        } else if (std::ranges::count(duplicates, entry->category) == 0) {
            duplicates.push_back(entry->category);
        }
    }

    if (!duplicates.empty()) {
        // During loading no list is published yet, so this warning goes straight to the engine
        // log.
        Log::WarningFormat(
            "Output config '{0}' contains duplicate categories:\n{1}\nFirst found category will be used and "
            "duplicates will be removed. Remove duplicates from config to get rid of this warning.",
            base::TypeName(typeid(config)), base::Join(duplicates, "\n"));
    }
    return sorted;
}

}  // namespace

std::vector<std::string> CategoriesOfCaller(std::string_view signature) {
    // The anonymous namespace has to go first, since its parenthesis would otherwise end the name
    // at the next step.
    std::string name = WithoutTemplateArguments(base::ReplaceAll(signature, "(anonymous namespace)::", ""));
    name = name.substr(0, name.find('('));
    // Drops the return type: "void Quorvel::PropertyTree::Update" becomes
    // "Quorvel.PropertyTree.Update". With no separator the search gives npos, and adding one wraps
    // to 0, which keeps the whole name.
    name = base::ReplaceAll(name.substr(name.find_last_of(" *&") + 1), "::", ".");

    std::vector<std::string> categories;
    for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        categories.push_back(name.substr(0, dot));
    }
    // A name with a single dot yields only the part before it, so "Player.Jump" gives "Player"; a
    // name without dots yields no categories.
    if (categories.size() > 1) categories.push_back(name);
    return categories;
}

bool Logger::OutputConfiguration::CategoriesAllow(const std::vector<std::string>& categories,
                                                  Priority priority, Severity severity) const {
    // The list is sorted deepest first, so the first match is the most specific and decides alone.
    // If "Quorvel.Config" asks for priority 5 and "Quorvel" for 0, a message from
    // Quorvel::Config::Load at priority 3 is refused. Without a match it passes.
    const auto deciding =
        std::ranges::find_first_of(sortedCategories, categories, {}, &CategoryConfig::category);
    return deciding == sortedCategories.end() ||
           (Passes(severity, deciding->logTypeFilter) && priority >= deciding->minimumPriority);
}

void Logger::LoadOutputs() {
    Configurations list;
    loaders = Utility::ReflectionUtility::CreateAll<ILoggerOutputConfigLoader>();
    for (const auto& loader : loaders) {
        loader->LoggerOutputConfigChangedFrom.Subscribe(this, [this](auto added, const auto* removed) {
            ReplaceConfig(std::move(added), removed);
            FollowLoaders();
        });
        if (auto config = loader->Load()) Add(list, std::move(config));
    }
    const auto found = std::ranges::find_if(list, [](const OutputConfiguration& entry) {
        return dynamic_cast<const BuiltInOutputConfig*>(entry.config.get()) != nullptr;
    });
    // Set before publishing, which may drop this entry from the list and later needs the copy to
    // restore it.
    if (found != list.end()) builtIn = *found;
    // Runs after every load, because a loader's answer can depend on what it loaded, and before
    // publishing, so that the first list is never used with an outdated switch.
    FollowLoaders();
    Publish(std::move(list));
}

void Logger::FollowLoaders() {
    AutogenerateCategories =
        loaders.empty() || std::ranges::any_of(loaders, &ILoggerOutputConfigLoader::AutogenerateCategories);
}

void Logger::Log(const Message& message, Priority priority, Severity severity) const {
    const auto list = Snapshot();
    // Until the first list is published, messages go to the engine log unfiltered.
    if (!list) return Output::EngineOutput().Log(message.build(), priority, severity);

    std::optional<std::vector<std::string>> categories;
    for (const OutputConfiguration& entry : *list) {
        if (!Passes(severity, entry.typeFilter)) continue;
        if (AutogenerateCategories && !entry.sortedCategories.empty()) {
            // Parsed at most once per message, and only when a configuration with category filters
            // lets its severity through.
            if (!categories) categories = CategoriesOfCaller(message.caller.function_name());
            if (!entry.CategoriesAllow(*categories, priority, severity)) continue;
        }
        // The text is built anew for each accepting output, and not at all when none accepts.
        entry.output->Log(message.build(), priority, severity);
    }
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig* config, const Message::Caller& caller,
                           Priority priority, Severity severity) const {
    const auto list = Snapshot();
    if (!list) return true;
    const auto found = std::ranges::find_if(*list, [&](const OutputConfiguration& entry) {
        // The default configuration is the one that disables the built-in output. While there is
        // none, the answer is true.
        return config ? entry.config.get() == config : entry.disablesBuiltIn;
    });
    if (found == list->end()) return true;
    return Passes(severity, found->typeFilter) &&
           (!AutogenerateCategories ||
            found->CategoriesAllow(CategoriesOfCaller(caller.function_name()), priority, severity));
}

void Logger::ReplaceConfig(std::shared_ptr<ILoggerOutputConfig> added, const ILoggerOutputConfig* removed) {
    Configurations list = *Snapshot();
    // Removal comes first because a reload passes the same object as both, and adding would refuse
    // it as already loaded. Entries never hold a null configuration, so a null here removes
    // nothing.
    std::erase_if(list, [&](const OutputConfiguration& entry) { return entry.config.get() == removed; });
    if (added) Add(list, std::move(added));
    Publish(std::move(list));
}

void Logger::Add(Configurations& list, std::shared_ptr<ILoggerOutputConfig> config) const {
    if (std::ranges::count(list, config, &OutputConfiguration::config) > 0) {
        Quorvel::Log::Warning("You are trying to load already loaded config.");
        return;
    }
    const auto* type =
        Utility::ReflectionUtility::GetType<Output::ILoggerOutput>(config->OutputProviderType());
    // A configuration with an unknown output is left out entirely, so its wish to disable the
    // built-in output does not count either.
    if (!type) {
        base::LogError("The logger has no output of type '{0}'.", config->OutputProviderType());
        return;
    }
    // Configurations that name the same output type share one instance.
    const auto sharing = std::ranges::find_if(list, [&](const OutputConfiguration& entry) {
        const Output::ILoggerOutput& output = *entry.output;
        return type->type == typeid(output);
    });
    // The pointer is copied, not moved, because the initializers after it run in order and still
    // read from it.
    list.push_back({.config = config,
                    .output = sharing == list.end() ? type->create() : sharing->output,
                    .typeFilter = config->TypeFilter(),
                    .disablesBuiltIn = config->DisableBuiltInOutput(),
                    .sortedCategories = SortedCategories(*config)});
}

void Logger::Publish(Configurations list) {
    const bool disabled = std::ranges::any_of(list, &OutputConfiguration::disablesBuiltIn);
    if (builtIn && disabled) {
        std::erase_if(list,
                      [&](const OutputConfiguration& entry) { return entry.config == builtIn->config; });
    } else if (builtIn && builtInDisabled) {
        // The built-in entry returns only on the change from disabled to enabled; otherwise the
        // list still has it and would hold it twice.
        list.push_back(*builtIn);
    }
    builtInDisabled = disabled;

    const std::lock_guard lock(mutex);
    configurations = std::make_shared<const Configurations>(std::move(list));
}

std::shared_ptr<const Logger::Configurations> Logger::Snapshot() const {
    // The lock covers only copying the pointer; the returned pointer keeps that list alive even if
    // a new one is published meanwhile.
    const std::lock_guard lock(mutex);
    return configurations;
}

}  // namespace Quorvel::FilteredLogger
