/*
 * Carries consent requests to the Android plugin and brings its answers back as a
 * ConsentViewResult. The wrapper reads the config section, stores the caller's callback in a
 * shared proxy and passes that proxy to the plugin as its listener. An answer or a failure is
 * posted to the main thread, where the text is turned into a result before the callback runs. The
 * proxy has room for one callback, so a new show replaces the one before it.
 */
#include "framework/services/consent/android_usercentrics.h"

#include "base/text.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/thread_utility.h"
#include "framework/services/consent/usercentrics_config_node.h"
#include "sdk/consent_platform.h"
#include "sdk/plugins.h"

namespace Quorvel::Privacy::Usercentrics::Android {
namespace {

using Configuration::UsercentricsConfigNode;

constexpr const char* WrapperName = "AndroidUsercentricsNativeProxyWrapper";
constexpr const char* ProxyName = "AndroidUsercentricsNativeProxy";

// ToConsentViewResult unpacks this struct by position, so adding or reordering members means
// changing that loop as well.
struct UsercentricsConsent {
    std::string templateId;
    bool status = false;

    void Fields(auto& f) {
        f("templateId", templateId);
        f("status", status);
    }
};

/// The platform's answer.
struct UsercentricsConsentResult {
    std::vector<UsercentricsConsent> consents;
    bool shouldCollectConsent = false;

    void Fields(auto& f) {
        f("consents", consents);
        f("shouldCollectConsent", shouldCollectConsent);
    }

    // Knows only two outcomes: `status` true becomes Granted, false becomes Denied, each under its
    // template id as a Legal decision. An empty list gives a success without decisions.
    ConsentViewResult ToConsentViewResult() const {
        ConsentViewResult result;
        for (const auto& [templateId, status] : consents) {
            result.Consents.push_back(
                {ConsentType::Legal, templateId, status ? ConsentStatus::Granted : ConsentStatus::Denied});
        }
        return result;
    }
};

// Serves both the plugin's own failures and the answers that ReadResponse rejects, so both reach
// the caller in the same form.
ConsentViewResult Failure(const std::string& message) {
    Log::ErrorFormat("{0}::{1} Error message: {2}", ProxyName, "OnResponseFailed", message);
    // An empty text would pass for success.
    return {.Error = message.empty() ? "The consent platform failed without a message." : message};
}

ConsentViewResult ReadResponse(const std::string& json) {
    Log::InfoFormat("{0}::{1}", ProxyName, "OnResponseReceived");
    Log::Info(json);
    // The reader accepts text that ends early, which would pass for an answer without some of its decisions.
    if (!base::Trim(json).ends_with('}'))
        return Failure("The consent platform's answer is no whole JSON object.");
    try {
        const auto response = Json::DeserializeFromString<UsercentricsConsentResult>(json);
        Log::InfoFormat("shouldCollectConsent: {0} count: {1}", response.shouldCollectConsent,
                        response.consents.size());
        return response.ToConsentViewResult();
    } catch (const base::Error& error) {
        // Turned into a result instead of thrown on: Deliver runs the callback only after this
        // function returns, so an escaping error would leave the request without an answer.
        return Failure("The consent platform's answer cannot be read: " + error.Message());
    }
}

std::shared_ptr<UsercentricsConfigNode> BeginCall(const char* operation) {
    Log::InfoFormat("{0}::{1}", WrapperName, operation);
    Log::InfoFormat("{0}::{1}", ProxyName, operation);
    return Core::Config().GetConfigNode<UsercentricsConfigNode>();
}

}  // namespace

/// Takes the plugin's answers to the main thread.
class AndroidUsercentricsNativeProxy final
    : public sdk::IConsentPlatform::IListener,
      public std::enable_shared_from_this<AndroidUsercentricsNativeProxy> {
public:
    UsercentricsNativeProxyWrapper::ShowCallback showCallback;

    void ResponseReceived(const std::string& json) override { Deliver(ReadResponse, json); }
    void ResponseFailed(const std::string& message) override { Deliver(Failure, message); }

private:
    // `toResult` is ReadResponse or Failure and runs on the main thread together with the
    // callback. The task owns a copy of the text and a shared reference to the proxy, so both
    // outlive the plugin's call and even the wrapper.
    void Deliver(ConsentViewResult (*toResult)(const std::string&), const std::string& text) {
        Utility::ThreadUtility::ExecuteOnMainThread([self = shared_from_this(), toResult, text] {
            const ConsentViewResult result = toResult(text);
            // Works on a copy, because the callback may start another show, which overwrites
            // `showCallback` while the old one is still running.
            if (const auto callback = self->showCallback) callback(result);
        });
    }
};

// The proxy has to be owned by a shared_ptr, since Deliver calls shared_from_this.
AndroidUsercentricsNativeProxyWrapper::AndroidUsercentricsNativeProxyWrapper()
    : nativeProxy(std::make_shared<AndroidUsercentricsNativeProxy>()) {}

void AndroidUsercentricsNativeProxyWrapper::ShowFirstLayerIfNeeded(ShowCallback callback) {
    const auto section = BeginCall("ShowFirstLayerIfNeeded");
    // Stored before the plugin is called, so that even an immediate answer finds its callback.
    nativeProxy->showCallback = std::move(callback);
    sdk::Get<sdk::IConsentPlatform>().ShowFirstLayerIfNeeded(nativeProxy, section->shouldPauseEngine,
                                                             static_cast<int>(section->popupLayout),
                                                             section->forcePopupDisplay);
}

void AndroidUsercentricsNativeProxyWrapper::ShowSecondLayer(ShowCallback callback) {
    const auto section = BeginCall("ShowSecondLayer");
    nativeProxy->showCallback = std::move(callback);
    sdk::Get<sdk::IConsentPlatform>().ShowSecondLayer(nativeProxy, section->shouldPauseEngine);
}

void AndroidUsercentricsNativeProxyWrapper::ReinitializeConsent() {
    const auto section = BeginCall("ReinitializeConsent");
    sdk::Get<sdk::IConsentPlatform>().Reinitialize(section->alternativeRuleSetId);
}

}  // namespace Quorvel::Privacy::Usercentrics::Android
