/*
 * Declares the social service and its tester page. The service is idle, starting or running:
 * initStarted marks the middle state, and the SDK itself tells whether it runs. Consent or a
 * direct InitializeSdk call begins the start, and OnInitComplete ends it and empties queuedEvents.
 */
#pragma once

#include "framework/foundation/service/service_info.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/services/consent/consent_service_interface.h"
#include "framework/services/social/facebook_config_node.h"
#include "framework/services/social/facebook_service_interface.h"

namespace Quorvel::Facebook {

/// Starts the SDK once the advertising-identifier consent is known, and tells it the user's decisions.
class FacebookService final : public CoreService, public IFacebookService {
public:
    using IFacebookService::FacebookLogin;
    using IFacebookService::GraphApiCall;

    static ServiceInfo Info();

    bool IsSdkInitialized() const override;
    bool IsLoggedIn() const override;
    void InitializeSdk() override;

    void FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                       Handler<LoginResult> callback) override;
    void FacebookLogout() override;

    // C++ takes default arguments from the static type, so these have to match the interface's.
    void LogEvent(const std::string& logEventName, std::optional<float> valueToSum = {},
                  const sdk::Values& parameters = {}) override;
    void LogLevelEvent(int level) override;
    void LogCompletedTutorial(const std::string& contentId, bool success) override;
    void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                              float totalValue) override;

    void GraphApiCall(const std::string& query, HttpMethod httpMethod, const sdk::social::WebForm& form,
                      Handler<GraphApiResult> callback) override;
    void ShareLink(const std::string& link, Handler<ShareResult> callback) override;
    void Invite(const std::string& message, Handler<InviteResult> callback) override;

private:
    // Filled by position in the .cpp file, so a change in the order of these fields must be made
    // there too.
    struct FbEvent {
        std::string eventName;
        sdk::Values parameters;
        std::optional<float> eventValue;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;

    void InitializeSdkIfAllowed();
    // False just while the status is Unknown; a refusal counts as true.
    bool HasAdvertisingIdConsents() const;
    void OnInitComplete();
    void OnHideEngine(bool isHidden);
    void ConsentChanged(Privacy::ConsentType consentType);
    void SetLegalConsent() const;
    void SetAdvertisingIdConsent() const;
    void SendOrQueue(const char* operation, FbEvent event);

    // Begins as a node of defaults, so InitializeSdk has something to read even before
    // OnInitialize replaces it.
    std::shared_ptr<Configuration::FacebookConfigNode> configNode =
        std::make_shared<Configuration::FacebookConfigNode>();
    // Not owned. Null before OnInitialize and when there is no consent service.
    Privacy::IConsentService* consentService = nullptr;
    std::vector<FbEvent> queuedEvents;
    // True from the call of the SDK's Init until OnInitComplete.
    bool initStarted = false;
};

/// The social SDK's tester page.
class FacebookFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "Facebook"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;
};

}  // namespace Quorvel::Facebook
