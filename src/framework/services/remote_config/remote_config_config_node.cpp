#include "framework/services/remote_config/remote_config_config_node.h"

#include "engine/storage/preferences.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Firebase::Configuration {
namespace {

constexpr const char* OverridePreference = "firebaseRemoteConfig_override_enable";

}  // namespace

std::shared_ptr<FirebaseRemoteConfigConfigNode> FirebaseRemoteConfigConfigNode::Current() {
    return Core::Config().GetConfigNode<FirebaseRemoteConfigConfigNode>();
}

bool FirebaseRemoteConfigConfigNode::UseOverrideValues() const {
    return useOverrideValues && engine::Preferences().GetInt(OverridePreference, -1) == 1;
}

void FirebaseRemoteConfigConfigNode::SetUseOverrideValues(bool use) {
    engine::Preferences().SetInt(OverridePreference, use ? 1 : 0);
    Log::InfoFormat("[FirebaseRemoteConfig] remembering override flag {0}", use);
    engine::Preferences().Save();
}

std::vector<OverrideKeyValuePair> FirebaseRemoteConfigConfigNode::EnabledOverrides() const {
    std::vector<OverrideKeyValuePair> entries = overrideValues;
    std::erase_if(entries, [](const OverrideKeyValuePair& entry) { return !entry.Enabled(); });
    return entries;
}

}  // namespace Quorvel::Firebase::Configuration
