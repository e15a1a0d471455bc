#pragma once

#include <set>

#include "framework/foundation/config/config_node.h"
#include "framework/foundation/service/service_info.h"
#include "framework/services/common/plugin_handle.h"
#include "framework/services/common/publisher_sdk_import.h"
#include "framework/services/messaging/messaging_service_interface.h"
#include "sdk/push_messaging.h"

namespace Quorvel::Firebase {

/// The messaging section, which is for the build: nothing reads it at run time.
class FirebaseCloudMessagingConfigNode final : public Config::ConfigNode,
                                               public Config::IPublisherSdkConfigurationImportingConfigNode {
public:
    static constexpr std::string_view Key = "firebase";

    bool pushManual = false;
    bool developmentForApsEnvironment = false;
    bool requestPermissionOnStart = true;

    void Fields(auto& f) {
        f("pushManual", pushManual);
        f("developmentForApsEnvironment", developmentForApsEnvironment);
        f("requestPermissionOnStart", requestPermissionOnStart);
    }

    /// Throws `FormatException` for a value that is no boolean.
    bool ImportConfigurationFromPublisherSdk(
        const Config::IPublisherSdkConfigurationImporter& importer) override;
};

namespace Android {

/// Hears the messaging plugin through a component on the node that the plugin names.
class AndroidFirebaseMessagingService final : public CoreService, public IFirebaseMessagingService {
public:
    static ServiceInfo Info();

    /// Raised only for a token, or a failure, that comes while the service is still starting.
    base::Event<> InitializationSucceeded;
    base::Event<> InitializationFailed;

    const sdk::Texts& LastMessageData() const override { return lastMessageData; }
    void ClearMessages() override;
    const std::optional<std::string>& PushToken() const override { return pushToken; }
    void FetchMessages() override { ProcessIntentExtras(); }
    void ManualRegisterNotification() override;

private:
    friend class AndroidFirebaseMessagingComponent;

    void OnInitialize() override;
    void OnDeinitialize() override;

    void ProcessIntentExtras();
    void OnMessageReceived(const std::string& json);
    void ReadMessageData(const std::string& json);
    void OnTokenFetchSucceeded(const std::string& token);
    void OnTokenFetchFailed();

    PluginHandle<sdk::IPushMessaging> plugin;
    std::string sceneNodeName;
    std::set<std::string> processedNotifications;  ///< Message ids.
    sdk::Texts lastMessageData;
    std::optional<std::string> pushToken;
};

}  // namespace Android
}  // namespace Quorvel::Firebase
