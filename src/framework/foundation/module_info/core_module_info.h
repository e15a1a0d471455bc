#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace Quorvel::ModuleInfo {

/// Two to four numbers: major, minor, build, revision.
struct ModuleVersion {
    std::vector<int> parts{0, 0, 0};

    std::string ToString() const;
    auto operator<=>(const ModuleVersion&) const = default;
};

/// One installed module of the framework.
struct CoreModuleData {
    std::string id;
    std::string version;  ///< Dotted numbers, perhaps followed by "/" and a suffix.
    std::string displayName;
    std::string subscriptionStream;

    void Fields(auto& f) {
        f("id", id);
        f("version", version);
        f("displayName", displayName);
        f("subscriptionStream", subscriptionStream);
    }

    bool IsPublicStream() const { return subscriptionStream == "public"; }
    bool IsCustomStream() const { return !IsPublicStream() && subscriptionStream != "alpha"; }
    /// 0.0.0 when `version` cannot be read.
    ModuleVersion Version() const;
};

// The table of installed modules that ships with the game, read at first use.
namespace CoreModuleInfo {

/// By identifier, in the table's order. Empty, after an error line, when the table is missing.
const base::OrderedMap<std::string, CoreModuleData>& Modules();
base::OrderedMap<std::string, std::string> Versions();
bool HasKey(std::string_view moduleId);
/// By display name.
std::vector<CoreModuleData> ModulesSorted();

}  // namespace CoreModuleInfo

}  // namespace Quorvel::ModuleInfo
