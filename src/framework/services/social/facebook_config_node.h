/*
 * Holds the settings with which FacebookService starts the social SDK, and can take two of them
 * from the publisher's SDK configuration.
 */
#pragma once

#include "framework/foundation/config/config_node.h"
#include "framework/services/common/publisher_sdk_import.h"

namespace Quorvel::Facebook::Configuration {

/// The social SDK's section. `displayName` and `enableContentProvider` are for the build.
class FacebookConfigNode final : public Config::ConfigNode,
                                 public Config::IPublisherSdkConfigurationImportingConfigNode {
public:
    static constexpr std::string_view Key = "facebook";

    std::string appId;
    std::string displayName;
    std::string clientToken;
    // When false, consent alone does not start the SDK; something has to call InitializeSdk.
    bool initializeAutomatically = true;
    bool cookie = true;
    bool status = true;
    bool xfbml = false;
    bool enableContentProvider = true;

    // The visitor gets each field by reference under its key, so a new setting must be listed here
    // too.
    void Fields(auto& f) {
        f("appId", appId);
        f("displayName", displayName);
        f("clientToken", clientToken);
        f("initializeAutomatically", initializeAutomatically);
        f("cookie", cookie);
        f("status", status);
        f("xfbml", xfbml);
        f("enableContentProvider", enableContentProvider);
    }

    bool ImportConfigurationFromPublisherSdk(
        const Config::IPublisherSdkConfigurationImporter& importer) override {
        // The field changes just when the importer hands over a value, so otherwise its present
        // value stays.
        const auto importInto = [&](std::string& field, const std::string& key) {
            return importer.Import("FacebookConfigNode", key,
                                   [&](const std::string& value) { field = value; });
        };
        // If the first import returns false, && skips the second and appId stays as it was.
        return importInto(displayName, "Facebook_displayName") && importInto(appId, "Facebook_appId");
    }
};

}  // namespace Quorvel::Facebook::Configuration
