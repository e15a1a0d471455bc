/*
 * Passes the framework's social calls on to the social SDK and starts that SDK once the
 * advertising-identifier consent is no longer unknown. OnInitialize reads the settings and listens
 * for consent, and both it and a later change can lead to InitializeSdk. The SDK then calls
 * OnInitComplete, which applies the consents, activates the app and sends the queued events, in
 * that order. Answers return through lambdas that convert them before the caller's callback sees
 * them.
 */
#include "framework/services/social/facebook_service.h"

#include <utility>

#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"
#include "sdk/plugins.h"

namespace Quorvel::Facebook {
namespace {

using namespace Privacy;

constexpr const char* ClassName = "FacebookService";

sdk::social::ISocialSdk& Sdk() {
    return sdk::Get<sdk::social::ISocialSdk>();
}

// Guards a call that needs a running SDK. For app events the warning means that SendOrQueue has
// kept the event, for other calls that nothing was done.
bool IsReadyFor(const char* operation) {
    if (Sdk().IsInitialized()) return true;
    Log::WarningFormat("{0} :: {1} :: {2}", ClassName, operation,
                       "Facebook is not Initialized, check if method is not invoked too fast and if "
                       "configuration is correct.");
    return false;
}

/// A handler for the SDK that calls `callback`, if there is one, with our form of the result.
template <class Ours>
auto Wrapping(sdk::social::Handler<Ours> callback) {
    // The lambda is generic because the SDK's calls answer with different types; Ours must be
    // constructible from the one it gets. LoginResult needs a second argument, so FacebookLogin
    // builds its own handler.
    return [callback = std::move(callback)](const auto& result) {
        if (callback) callback(Ours(result));
    };
}

}  // namespace

// The two services are listed under `after`, not `required`, and OnInitialize copes with a missing
// consent service.
ServiceInfo FacebookService::Info() {
    return {.identity = typeid(IFacebookService),
            .after = Services<IConsentService, AdvertisingId::IAdvertisingIdService>()};
}

void FacebookService::OnInitialize() {
    configNode = Core::Config().GetConfigNode<Configuration::FacebookConfigNode>();
    consentService = Core::GetService<IConsentService>();
    // Without a consent service the SDK does not start by itself. A caller can still use
    // InitializeSdk, and OnInitComplete then skips the consent steps.
    if (!consentService) return;
    consentService->AskForConsentFailed.Subscribe(this, [](const std::string& error) {
        Log::InfoFormat("{0} :: {1} :: {2}", ClassName, "ConsentFailed", error);
    });
    consentService->ConsentChanged.Subscribe(this, &FacebookService::ConsentChanged);
    // The consent may have been settled before the subscription above, and then no change would
    // come to start the SDK.
    if (!IsSdkInitialized()) InitializeSdkIfAllowed();
}

void FacebookService::OnDeinitialize() {
    // Null means that OnInitialize subscribed to nothing.
    if (!consentService) return;
    consentService->AskForConsentFailed.Unsubscribe(this);
    consentService->ConsentChanged.Unsubscribe(this);
}

bool FacebookService::IsSdkInitialized() const {
    return Sdk().IsInitialized();
}

bool FacebookService::IsLoggedIn() const {
    return Sdk().IsLoggedIn();
}

void FacebookService::InitializeSdkIfAllowed() {
    // The setting is tested first, so when it is off the consent is not read and its warning is
    // not logged.
    if (configNode->initializeAutomatically && HasAdvertisingIdConsents()) InitializeSdk();
}

bool FacebookService::HasAdvertisingIdConsents() const {
    const ConsentStatus status = consentService->AdvertisingIdentifierStatus();
    if (status == ConsentStatus::Unavailable) {
        Log::WarningFormat(
            "{0} :: {1} :: Advertising ID Consent Status Unavailable. Check Consent Service configuration, "
            "Facebook required Advertising Id consent for proper working.",
            ClassName, "HasAdvertisingIdConsents");
    }
    // Unknown alone holds the start back. Denied passes because OnInitComplete tells the SDK of
    // the refusal, and Unavailable passes after the warning.
    return status != ConsentStatus::Unknown;
}

void FacebookService::InitializeSdk() {
    // The exchange reads and sets the flag in one step: the first call gets false and goes on,
    // while a second one before OnInitComplete gets true and returns.
    if (IsSdkInitialized() || std::exchange(initStarted, true)) return;
    // Both handlers hold a bare pointer to this service, which must therefore outlive the SDK's
    // use of them.
    Sdk().Init(
        {.appId = configNode->appId,
         .clientToken = configNode->clientToken,
         .cookie = configNode->cookie,
         .logging = Log::CanDisplayLog(Log::Severity::Info),
         .status = configNode->status,
         .xfbml = configNode->xfbml,
         .frictionlessRequests = true,
         .scriptLocale = "en_US"},
        [this](bool isHidden) { OnHideEngine(isHidden); }, [this] { OnInitComplete(); });
}

void FacebookService::OnInitComplete() {
    Log::InfoFormat("{0} :: {1}", ClassName, "OnInitComplete");
    initStarted = false;
    if (consentService) {
        // Consent goes in before ActivateApp and the queued events, so that the SDK does not
        // handle those under settings that ignore the user's decision.
        SetLegalConsent();
        SetAdvertisingIdConsent();
    }
    Sdk().ActivateApp();
    // The queue is moved out first, which leaves the member empty, and its events go out in the
    // order in which they were logged.
    for (const FbEvent& event : std::exchange(queuedEvents, {})) {
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    }
    // Raised last, so that handlers find the consents applied and the earlier events sent.
    SdkInitialized.Raise();
}

// The SDK's view covers the game when isHidden is true, which raises ViewWillShow; false raises
// ViewClosed.
void FacebookService::OnHideEngine(bool isHidden) {
    Log::InfoFormat("{0} :: {1} :: {2}", ClassName, "OnHideEngine", isHidden);
    (isHidden ? ViewWillShow : ViewClosed).Raise();
}

// Before the start, just the advertising-identifier consent can set it off. A legal decision made
// by then is not lost, since OnInitComplete reads the current status.
void FacebookService::ConsentChanged(ConsentType consentType) {
    if (IsSdkInitialized()) {
        if (consentType == ConsentType::Legal) SetLegalConsent();
    } else if (consentType == ConsentType::AdvertisingIdentifier) {
        InitializeSdkIfAllowed();
    }
}

void FacebookService::SetLegalConsent() const {
    const ConsentStatus status = consentService->GetConsentStatus(Vendor::SocialSdk);
    Log::InfoFormat("{0} :: {1} :: {2}", ClassName, "SetLegalConsent", status);
    if (status == ConsentStatus::Granted) Sdk().SetDataProcessingOptions({});
    // Any status but Granted, Unknown included, turns automatic event logging off.
    Sdk().SetAutoLogAppEventsEnabled(status == ConsentStatus::Granted);
}

void FacebookService::SetAdvertisingIdConsent() const {
    const ConsentStatus status = consentService->AdvertisingIdentifierStatus();
    Log::InfoFormat("{0} :: {1} :: {2}", ClassName, "SetAdvertisingIdConsent", status);
    // Unknown and Unavailable are not decisions, so they leave the SDK's setting untouched.
    if (status == ConsentStatus::Granted || status == ConsentStatus::Denied) {
        Sdk().SetAdvertiserTrackingEnabled(status == ConsentStatus::Granted);
    }
}

void FacebookService::LogEvent(const std::string& logEventName, std::optional<float> valueToSum,
                               const sdk::Values& parameters) {
    // The braces follow the field order of FbEvent, with the parameters before the value, unlike
    // this method's arguments.
    SendOrQueue("LogEvent", {logEventName, parameters, valueToSum});
}

void FacebookService::LogLevelEvent(int level) {
    // Level 7 goes out as fb_level 7, with no value to sum.
    SendOrQueue("LogLevelEvent", {"fb_mobile_level_achieved", {{"fb_level", level}}});
}

void FacebookService::LogCompletedTutorial(const std::string& contentId, bool success) {
    SendOrQueue("LogCompletedTutorial", {"fb_mobile_tutorial_completion",
                                         {{"fb_content_id", contentId}, {"fb_success", success ? 1 : 0}}});
}

void FacebookService::LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType,
                                           float totalValue) {
    // The total is the event's value to sum, while the other two arguments travel as parameters.
    SendOrQueue("LogSpentCreditsEvent", {"fb_mobile_spent_credits",
                                         {{"fb_content_id", contentId}, {"fb_content_type", contentType}},
                                         totalValue});
}

void FacebookService::SendOrQueue(const char* operation, FbEvent event) {
    if (IsReadyFor(operation)) {
        Sdk().LogAppEvent(event.eventName, event.eventValue, event.parameters);
    } else {
        queuedEvents.push_back(std::move(event));
    }
}

void FacebookService::FacebookLogin(const std::vector<std::string>& permissions, bool readPermission,
                                    Handler<LoginResult> callback) {
    if (!IsReadyFor("FacebookLogin")) return;
    const auto handler = [callback](const sdk::social::LoginResult& result) {
        // The login state is read from the SDK when the answer arrives, so a cancelled attempt can
        // still report true for a user who was logged in before.
        if (callback) callback(LoginResult(result, Sdk().IsLoggedIn()));
    };
    if (readPermission) {
        Sdk().LogInWithReadPermissions(permissions, handler);
    } else {
        Sdk().LogInWithPublishPermissions(permissions, handler);
    }
}

void FacebookService::FacebookLogout() {
    if (IsReadyFor("FacebookLogout")) Sdk().LogOut();
}

void FacebookService::GraphApiCall(const std::string& query, HttpMethod httpMethod,
                                   const sdk::social::WebForm& form, Handler<GraphApiResult> callback) {
    if (IsReadyFor("GraphApiCall")) Sdk().Api(query, httpMethod, form, Wrapping(std::move(callback)));
}

void FacebookService::ShareLink(const std::string& link, Handler<ShareResult> callback) {
    if (IsReadyFor("ShareLink")) Sdk().ShareLink(link, Wrapping(std::move(callback)));
}

void FacebookService::Invite(const std::string& message, Handler<InviteResult> callback) {
    if (IsReadyFor("Invite")) Sdk().AppRequest(message, Wrapping(std::move(callback)));
}

void FacebookFoldout::FillContent(VazezaDID::IElementFactory& factory) {
    auto* service = Core::GetService<IFacebookService>();
    // Without the service the page stays empty. The buttons keep this bare pointer, so the service
    // must outlive them.
    if (!service) return;
    factory.AddSubFactory("Initialize").AddButton("Initialize", [service] { service->InitializeSdk(); });

    VazezaDID::IElementFactory& login = factory.AddSubFactory("Login");
    login.AddButton("Is Login In",
                    [service] { Log::InfoFormat("FACEBOOK LOGGED IN? :: {0}", service->IsLoggedIn()); });
    login.AddButton("Login", [service] {
        // This shorter overload asks for read permissions, here with an empty list.
        service->FacebookLogin({}, [](const LoginResult& result) {
            Log::InfoFormat("FACEBOOK LOGGED IN? :: {0} whole result {1}", result.IsLoggedIn, result);
        });
    });
    login.AddButton("Logout", [service] { service->FacebookLogout(); });

    factory.AddSubFactory("Events").AddButton("Send test event",
                                              [service] { service->LogEvent("Test event"); });
}

}  // namespace Quorvel::Facebook
