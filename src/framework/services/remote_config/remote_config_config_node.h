#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "framework/foundation/config/config_node.h"

namespace Quorvel::Firebase {

BOOST_DEFINE_ENUM_CLASS(RemoteConfigEditorMode, Disabled, UseAndroidConfiguration, UseWebglConfiguration,
                        UseIosConfiguration)

namespace Configuration {

/// A value that testers may lay over the fetched one.
struct OverrideKeyValuePair {
    std::string key;
    std::string value;
    bool enabled = true;

    void Fields(auto& f) {
        f("key", key);
        f("value", value);
        f("enabled", enabled);
    }

    bool Enabled() const { return enabled && !key.empty(); }
    std::string ToString() const { return key + ": " + value + (Enabled() ? "" : " (Disabled)"); }
};

/// The section of remote configuration. The editor mode and the three ids are for the build tools.
class FirebaseRemoteConfigConfigNode final : public Config::ConfigNode {
public:
    static constexpr std::string_view Key = "core_firebaseRemoteConfig";

    bool delayFetchUntilConsent = false;
    RemoteConfigEditorMode remoteConfigEditorMode = RemoteConfigEditorMode::Disabled;
    std::string appId;
    std::string apiKey;
    std::string projectId;
    std::string coreDiffKey = "CORE_CONFIG_DIFF";  ///< The remote key whose value patches the configuration.
    bool useOverrideValues = true;                 ///< Whether this build allows overrides at all.
    std::vector<OverrideKeyValuePair> overrideValues;

    void Fields(auto& f) {
        f("delayFetchUntilConsent", delayFetchUntilConsent);
        f("remoteConfigEditorMode", remoteConfigEditorMode);
        f("appId", appId);
        f("apiKey", apiKey);
        f("projectId", projectId);
        f("coreDiffKey", coreDiffKey);
        f("useOverrideValues", useOverrideValues);
        f("overrideValues", overrideValues);
    }

    /// The section of `Core`'s configuration.
    static std::shared_ptr<FirebaseRemoteConfigConfigNode> Current();

    /// True when the build allows overrides and a tester has switched them on for this installation.
    bool UseOverrideValues() const;
    /// Stores the tester's switch at once.
    void SetUseOverrideValues(bool use);
    std::vector<OverrideKeyValuePair> EnabledOverrides() const;
};

}  // namespace Configuration
}  // namespace Quorvel::Firebase
