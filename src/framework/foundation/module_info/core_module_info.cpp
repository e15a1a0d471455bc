/*
 * Reads the module table from a JSON resource and serves lookups, version texts and a sorted copy
 * from it. `Modules()` builds the shared table at its first call and the other queries go through
 * it, so a loading error is logged at that point.
 */
#include "framework/foundation/module_info/core_module_info.h"

#include <algorithm>

#include "base/text.h"
#include "engine/storage/resources.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::ModuleInfo {
namespace {

constexpr std::string_view Resource = "Core/CoreModuleVersions";
constexpr std::string_view Tag = "CoreModuleInfo";

struct ModuleTable {
    base::OrderedMap<std::string, CoreModuleData> modules;

    ModuleTable() {
        const auto text = engine::LoadTextResource(Resource);
        if (!text) {
            Log::ErrorFormat("[{0}] Could not load resource {1}", Tag, Resource);
            return;
        }
        // Entries go in one by one, so when an error breaks off the loop, those before it stay
        // available.
        try {
            for (const auto& module : Json::DeserializeFromString<std::vector<CoreModuleData>>(*text))
                Add(module);
        } catch (const base::Error& error) {
            Log::ErrorFormat("[{0}] Could not read resource {1}: {2}", Tag, Resource, error.Message());
        }
    }

    void Add(const CoreModuleData& module) {
        if (!modules.TryAdd(module.id, module)) {
            throw base::ArgumentException(base::Format("The module '{0}' is listed twice.", module.id));
        }
    }
};

}  // namespace

std::string ModuleVersion::ToString() const {
    std::vector<std::string> texts;
    for (const int part : parts) texts.push_back(std::to_string(part));
    return base::Join(texts, ".");
}

// "5.2.1/beta" gives 5.2.1, "1.2.3.4.5" loses its last number, and "7" or "1.x" gives 0.0.0. "1.2"
// keeps just two parts and therefore compares as less than "1.2.0".
ModuleVersion CoreModuleData::Version() const {
    constexpr std::size_t MinParts = 2;
    constexpr std::size_t MaxParts = 4;
    std::vector<std::string> texts = base::Split(version.substr(0, version.find('/')), '.');
    if (texts.size() < MinParts) return {};
    texts.resize(std::min(texts.size(), MaxParts));

    std::vector<int> parts;
    // The -1 marks a part that is not a number, and one such part turns the whole version into
    // 0.0.0.
    for (const std::string& text : texts) parts.push_back(base::ParseInt(text).value_or(-1));
    return std::ranges::min(parts) < 0 ? ModuleVersion() : ModuleVersion{parts};
}

const base::OrderedMap<std::string, CoreModuleData>& CoreModuleInfo::Modules() {
    return base::Static<ModuleTable>().modules;
}

base::OrderedMap<std::string, std::string> CoreModuleInfo::Versions() {
    base::OrderedMap<std::string, std::string> versions;
    for (const auto& [id, module] : Modules()) versions.Set(id, module.version);
    return versions;
}

bool CoreModuleInfo::HasKey(std::string_view moduleId) {
    return Modules().Contains(moduleId);
}

std::vector<CoreModuleData> CoreModuleInfo::ModulesSorted() {
    std::vector<CoreModuleData> sorted;
    for (const auto& [_, module] : Modules()) {
        // The upper bound lies behind names that compare equal, so modules with the same display
        // name keep the table's order.
        sorted.insert(std::ranges::upper_bound(sorted, module.displayName, base::NameLess,
                                               &CoreModuleData::displayName),
                      module);
    }
    return sorted;
}

}  // namespace Quorvel::ModuleInfo
