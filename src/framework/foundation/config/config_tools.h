#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel {
class PropertyTree;
}

namespace Quorvel::Config {

class Config;

// Loads the shipped configuration and applies remote patches to it. A permanent patch is stored with a
// counter-patch of the values it replaced, so that the next patch takes its place instead of piling on top.
namespace ConfigTools {

/// The runtime's configuration, built at first use or when forced. Throws when the shipped text is damaged.
std::shared_ptr<Config> LoadConfig(bool force = false);
void ResetConfigCache();

/// A new configuration from `text` and the stored patch. A stored patch that is damaged, or was made for
/// another build, is dropped.
std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& text);
std::shared_ptr<Config> LoadConfigFromFile();
/// The shipped text, plain or compressed; nothing when there is none.
std::optional<std::string> LoadConfigText(bool checkStreamingAssets = false);

/// The hash that the build took of the shipped text, unless another was set.
const std::string& GetConfigHash();
void SetConfigHash(std::string hash);
/// The MD5 by which configuration texts and patches are told apart.
std::string GetChecksum(std::string_view text);
bool ValidateHash(std::string_view text);
/// Whether the text last loaded matched the hash.
bool IsConfigFileUnchanged();
inline bool IsHashValid() {
    return IsConfigFileUnchanged();
}

/// Changes `Core::Config()` and its live sections. It never throws: a bad patch is logged and changes
/// nothing.
void ApplyPatch(const std::string& text, bool permanent);
void DeleteLastConfigPatch();

/// For each key that `source` names, what `first` holds, else what `second` holds, else null. Either may be
/// null. The result shares their values.
std::shared_ptr<PropertyTree> ThreeWayMerge(const PropertyTree& source, const PropertyTree* first,
                                            const PropertyTree* second);

}  // namespace ConfigTools

}  // namespace Quorvel::Config
