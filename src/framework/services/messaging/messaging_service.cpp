/*
 * Brings push tokens and message data from the Android plugin to the framework's events. Data
 * arrives by two paths: the intent that opened the application, read at the start and on
 * `FetchMessages`, and JSON that the plugin sends to a component on a scene node. Both keep only
 * prefixed keys in `lastMessageData` and raise `MessageReceived` with a pointer to it. Token
 * answers also settle the service's start while it is still initializing.
 */
#include "framework/services/messaging/messaging_service.h"

#include "base/numbers.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/toolkit/native_proxy_utility.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/common/secret.h"
#include "sdk/device.h"

namespace Quorvel::Firebase {

bool FirebaseCloudMessagingConfigNode::ImportConfigurationFromPublisherSdk(
    const Config::IPublisherSdkConfigurationImporter& importer) {
    return importer.Import("FirebaseCloudMessagingConfigNode", "push_manual",
                           [this](const std::string& text) {
                               const std::optional<bool> value = base::ParseBool(text);
                               // Thrown before the assignment, so a bad text leaves `pushManual`
                               // as it was.
                               if (!value) throw base::FormatException("'" + text + "' is not a boolean.");
                               pushManual = *value;
                           });
}

namespace Android {
namespace {

constexpr const char* ClassName = "AndroidFirebaseMessagingService";
constexpr const char* ComponentName = "AndroidFirebaseMessagingComponent";
constexpr std::string_view IntentExtrasMessageID = "google.message_id";
// Marks the entries that are passed to the game: "vantorp.level" is kept, "google.message_id" is
// not.
constexpr std::string_view DataKeyPrefix = "vantorp.";

}  // namespace

/// What the plugin finds on the node, and sends its messages to.
class AndroidFirebaseMessagingComponent final : public engine::Component,
                                                public sdk::IPushMessaging::IReceiver {
public:
    // Not owned. Null from the component's creation until `OnInitialize` sets it, hence the check
    // in each callback.
    AndroidFirebaseMessagingService* Service = nullptr;

    void OnMessageReceived(const std::string& json) override {
        Log::InfoFormat("{0} {1}.", ComponentName, "OnMessageReceived");
        Log::InfoFormat("Message JSON:\n{0}", json);
        if (Service) Service->OnMessageReceived(json);
    }

    void OnTokenFetchSucceeded(const std::string& token) override {
        // Prints `MaskedSecret` in place of the token, to keep the token out of the log.
        Log::InfoFormat("{0} {1} '{2}'.", ComponentName, "OnTokenFetchSucceeded", MaskedSecret);
        if (Service) Service->OnTokenFetchSucceeded(token);
    }

    void OnTokenFetchFailed(const std::string& error) override {
        Log::InfoFormat("{0} {1} '{2}'.", ComponentName, "OnTokenFetchFailed", error);
        // The error text ends in the log; the service learns only that the fetch failed.
        if (Service) Service->OnTokenFetchFailed();
    }
};

ServiceInfo AndroidFirebaseMessagingService::Info() {
    return {.identity = typeid(IFirebaseMessagingService),
            .required = Services<IFirebaseService>(),
            .failsStartUp = true};
}

void AndroidFirebaseMessagingService::OnInitialize() {
    plugin.Open();
    // Kept in a field because `OnDeinitialize` must remove the component from the same node.
    sceneNodeName = plugin->SceneNodeName();
    Native::NativeProxyUtility::GetOrAddNativeProxy<AndroidFirebaseMessagingComponent>(sceneNodeName)
        .Service = this;
    // Comes after the component is in place, so that the answer finds a receiver.
    plugin->FetchToken();
    // May raise `MessageReceived` during the start. A listener that subscribes later can still
    // read `LastMessageData()`, but a further `FetchMessages` does not announce the same message
    // again.
    ProcessIntentExtras();
}

void AndroidFirebaseMessagingService::OnDeinitialize() {
    Native::NativeProxyUtility::RemoveNativeProxy<AndroidFirebaseMessagingComponent>(sceneNodeName);
    plugin.Release();
}

void AndroidFirebaseMessagingService::ClearMessages() {
    Log::InfoFormat("{0}::ClearNotifications", ClassName);
    plugin->ClearNotifications();
}

void AndroidFirebaseMessagingService::ManualRegisterNotification() {
    Log::InfoFormat("{0}::ManualRegisterNotification", ClassName);
    plugin->ManualRegisterNotification();
}

// Example: extras "vantorp.level" = "3" and "google.message_id" = "m1" store one entry,
// "vantorp.level". The first call also raises the event; a second call with the same extras stores
// the entry again and raises nothing.
void AndroidFirebaseMessagingService::ProcessIntentExtras() {
    Log::InfoFormat("{0}::ProcessIntentExtras", ClassName);
    // Cleared before the checks, so an intent without a message leaves the data empty instead of
    // keeping an older message's entries.
    lastMessageData.clear();
    const std::optional<sdk::Values> extras = sdk::Get<sdk::IDevice>().GetIntentExtras();
    if (!extras) return Log::Info("Intent extras null");

    Log::InfoFormat("Intent extras size: {0}", extras->size());
    // Gathered aside, because prefixed extras count only if the intent also has a message id.
    sdk::Texts data;
    for (const auto& [key, value] : *extras) {
        if (key.starts_with(DataKeyPrefix)) data.Set(key, sdk::TextOf(value));
        Log::InfoFormat("Intent extras {0} = {1}", key, sdk::TextOf(value));
    }
    const sdk::Value* messageId = extras->Find(IntentExtrasMessageID);
    if (!messageId) return;

    Log::Info("Intent extras contain message, storing data");
    lastMessageData = std::move(data);
    // `insert` gives false for an id already in the set. Ids are not removed, not even by
    // `ClearMessages`, so each is announced once in the service's lifetime.
    if (!processedNotifications.insert(sdk::TextOf(*messageId)).second) return;
    Log::Info("Intent extras contain new message, sending event");
    // Points at the member, which the next message overwrites; a listener that needs the data for
    // longer must copy it.
    MessageReceived.Raise(&lastMessageData);
}

void AndroidFirebaseMessagingService::OnMessageReceived(const std::string& json) {
    try {
        ReadMessageData(json);
        MessageReceived.Raise(&lastMessageData);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} Error while loading json\n{1}\n{2}", ClassName, error.what(),
                         base::Describe(error));
        // Null tells listeners that a message came but could not be read.
        MessageReceived.Raise(nullptr);
    }
}

void AndroidFirebaseMessagingService::ReadMessageData(const std::string& json) {
    const PropertyTree::Ptr message = Json::GetPropertyTreeFromJson(json);
    // Cleared only after parsing: if that throws, the earlier entries stay, while a message
    // without usable "data" leaves none.
    lastMessageData.clear();
    const PropertyTree::Ptr* data = message->PropertyTrees().Find("data");
    if (!data || (*data)->HasSequentialLayout)
        throw base::FormatException("The message has no \"data\" object.");

    const auto take = [this](const std::string& key, const std::string& text) {
        Log::InfoFormat("Notification data {0} = {1}", key, text);
        if (key.starts_with(DataKeyPrefix)) lastMessageData.Set(key, text);
    };
    // Plain values are taken as their text, and nested ones are turned back into JSON text. For
    // "data" with "vantorp.a" = "1" and an object under "vantorp.b", the first gives "1" and the
    // second the object's JSON, so the result stays a flat map of texts.
    for (const auto& [key, value] : (*data)->Properties()) take(key, value->Value());
    for (const auto& [key, tree] : (*data)->PropertyTrees()) take(key, Json::GetJsonFromPropertyTree(*tree));
}

void AndroidFirebaseMessagingService::OnTokenFetchSucceeded(const std::string& token) {
    // Skipped for a token that comes after the start. Handlers of this event run before
    // `pushToken` is stored, so they should take the token from `TokenReceived`.
    if (!IsInitialized()) InitializationSucceeded.Raise();
    pushToken = token;
    TokenReceived.Raise(token);
}

void AndroidFirebaseMessagingService::OnTokenFetchFailed() {
    // After the start a failed fetch changes nothing, and a token received earlier stays in
    // `pushToken`.
    if (!IsInitialized()) InitializationFailed.Raise();
}

}  // namespace Android
}  // namespace Quorvel::Firebase
