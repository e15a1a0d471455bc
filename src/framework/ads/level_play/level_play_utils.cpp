/*
 * Starts the mediation SDK once for all providers and runs their waiting continuations when it is
 * up. The start needs two answers, the player's consent and the attribution service's device id;
 * each path sets its own flag and then tries to launch, so they may finish in either order.
 * Consent changes continue to reach the SDK after the launch. All of this state sits in one static
 * SdkStart, which is also the lifetime that owns its subscriptions.
 */
#include "framework/ads/level_play/level_play_utils.h"

#include <utility>

#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/ads/level_play/level_play_config_node.h"
#include "framework/ads/user_journey/user_journey_service.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/consent/consent_service_interface.h"
#include "sdk/mediation.h"
#include "sdk/plugins.h"

namespace Quorvel::Advertisements::LevelPlay::LevelPlayUtils {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;

sdk::IMediation& Sdk() {
    return sdk::Get<sdk::IMediation>();
}

void ImpressionDataReadyEvent(const sdk::IMediation::Impression& data) {
    // The service is looked up for each impression, so a restarted framework gets the later ones;
    // with no service the impression is dropped, and one without revenue is reported as 0.
    if (const auto* service = Core::GetService<IAdvertisementsService>()) {
        service->AdImpression.Raise(AdImpressionInfo("LevelPlay", data.placement, data.revenue.value_or(0),
                                                     data.adNetwork, data.adUnit, data.instanceName));
    }
}

void SetFacebookCcpa() {
    try {
        sdk::Get<sdk::ISocialAdSettings>().SetDataProcessingOptions({}, 0, 0);
    } catch (const std::exception& error) {
        // A failure is logged and goes no further, so ApplyConsent can still pass the consent on
        // to the mediation SDK.
        Log::ErrorFormat("[IronSourceProvider] Exception in SetFacebookCcpa {0}", error.what());
    }
}

/// The start of the SDK, with the two things that it waits for.
class SdkStart : public base::Lifetime {
public:
    void Begin() {
        // Every caller that finds the SDK not yet up ends here, but the first one alone does the
        // work.
        if (std::exchange(initStarted, true)) return;
        Sdk().ValidateIntegration();
        Sdk().InitializationCompleted.Subscribe(this, &SdkStart::Complete);
        config = LevelPlayConfigNode::Get();
        // The order matters: consent needs the config's serviceId, and either path may launch.
        // Because attribution is still unknown here, the launch cannot happen before SetFlags has
        // run.
        FollowConsent();
        SetFlags();
        FollowAttribution();
        // A restarted framework has new services, and a withdrawal told by those must reach the SDK too.
        Core::InitializationSucceeded().Subscribe(this, &SdkStart::FollowNewServices);
    }

    bool ironSourceInitialized = false;
    base::Event<> deferredOnInitialized;

private:
    void FollowNewServices() {
        // Following the same service again would subscribe its handlers twice. Attribution is
        // looked at again just while it is unknown, since it is needed for the launch alone.
        if (Core::GetService<Privacy::IConsentService>() != consent) FollowConsent();
        if (!attributionKnown && Core::GetService<Attribution::IAttributionService>() != attribution) {
            FollowAttribution();
        }
    }

    void FollowConsent() {
        consent = Core::GetService<Privacy::IConsentService>();
        // A new service has none of the legal consent subscriptions yet, so OnAdvertisingConsent
        // must be allowed to add them.
        followsLegalConsent = false;
        // No consent service counts as a refusal, so the SDK can still start.
        if (!consent) return ApplyConsent(false);
        // Any answer about the advertising identifier will do, a denial included; what matters is
        // that the question is settled before the legal consent is read.
        if (consent->AdvertisingIdentifierStatus() != ConsentStatus::Unknown) return OnAdvertisingConsent();
        consent->ConsentChanged.Subscribe(this, [this](ConsentType type) {
            if (type == ConsentType::AdvertisingIdentifier) OnAdvertisingConsent();
        });
    }

    void OnAdvertisingConsent() {
        // A legal question that was asked counts as an answer even if this service's status is
        // still Unknown; ApplyStoredConsent then treats it as a refusal.
        const bool answered = consent->GetConsentStatus(config->serviceId) != ConsentStatus::Unknown ||
                              consent->DidAskForConsent(ConsentType::Legal);
        if (answered) ApplyStoredConsent();
        // The subscriptions below are made once per consent service, however often the
        // identifier's status changes. They are made even when an answer exists, so that a later
        // withdrawal is passed on.
        if (std::exchange(followsLegalConsent, true)) return;
        consent->ConsentChanged.Subscribe(this, [this](ConsentType type) {
            if (type == ConsentType::Legal) ApplyStoredConsent();
        });
        if (answered) return;
        consent->AskForConsentFailed.Subscribe(this, [this](const std::string&) {
            // A failed request that still counts as asked lets the start go on with the stored
            // status; otherwise it keeps waiting.
            if (consent->DidAskForConsent(ConsentType::Legal)) ApplyStoredConsent();
        });
    }

    void ApplyStoredConsent() {
        ApplyConsent(consent->GetConsentStatus(config->serviceId) == ConsentStatus::Granted);
    }

    void ApplyConsent(bool granted) {
        consentKnown = true;
        if (granted) SetFacebookCcpa();
        // The flag is the inverse of consent: granted gives "false", refused gives "true". Both
        // calls come before the launch so that the SDK starts with them in effect.
        Sdk().SetMetaData("do_not_sell", granted ? "false" : "true");
        Sdk().SetConsent(granted);
        LaunchIfAllKnown();
    }

    void SetFlags() const {
        if (!config->automaticRewardedLoading) Sdk().SetManualLoadRewardedVideo(true);
        Sdk().SetAdaptersDebug(config->enableMediationLogs);
        if (config->enableTestSuite) Sdk().SetMetaData("is_test_suite", "enable");
        Sdk().SetSegment(config->segmentName);
        Sdk().ShouldTrackNetworkState(config->shouldTrackNetworkState);
    }

    void FollowAttribution() {
        attribution = Core::GetService<Attribution::IAttributionService>();
        // Without an attribution service there is nothing to wait for, so that half counts as
        // known and no user id is set.
        if (!attribution || attribution->IsAttributionProviderStarted()) return ApplyAttribution();
        attribution->AttributionProviderStarted.Subscribe(this, &SdkStart::ApplyAttribution);
    }

    void ApplyAttribution() {
        if (attribution) Sdk().SetUserId(attribution->UniqueDeviceId());
        attributionKnown = true;
        LaunchIfAllKnown();
    }

    void LaunchIfAllKnown() const {
        // Called after each answer: the first finds the other flag still down and returns, the
        // second launches. Once the SDK is up, a consent change ends here.
        if (!consentKnown || !attributionKnown || ironSourceInitialized) return;
        if (auto* journey = Core::GetService<UserJourney::LevelPlay::LevelPlayUserJourneyService>()) {
            journey->StartUserJourney(config->appKey);
        }
        Sdk().Init(config->appKey);
    }

    void Complete() {
        // The flag goes up before the continuations run, so one that calls
        // EnsureIronSourceIsInitialized again is served at once and not added to an event that is
        // about to be cleared. A repeated completion event returns here.
        if (std::exchange(ironSourceInitialized, true)) return;
        Sdk().ImpressionDataReady.Subscribe(this, ImpressionDataReadyEvent);
        deferredOnInitialized.Raise();
        deferredOnInitialized.Clear();
    }

    std::shared_ptr<LevelPlayConfigNode> config;
    Privacy::IConsentService* consent = nullptr;
    Attribution::IAttributionService* attribution = nullptr;
    bool initStarted = false;
    bool consentKnown = false;
    bool attributionKnown = false;
    bool followsLegalConsent = false;
};

}  // namespace

bool IsIronSourceInitialized() {
    return base::Static<SdkStart>().ironSourceInitialized;
}

// Runs the continuation within this call if the SDK is up, and otherwise stores it under the
// owner's lifetime until Complete raises the event.
void EnsureIronSourceIsInitialized(const base::Lifetime* owner, Callback continuation) {
    // An empty callback becomes one that does nothing, so both paths below can call it without a
    // check.
    if (!continuation) continuation = [] {};
    if (IsIronSourceInitialized()) return continuation();
    // Subscribing comes before Begin, because a start that completes within Begin would otherwise
    // raise and clear the event before this continuation is in it.
    base::Static<SdkStart>().deferredOnInitialized.Subscribe(owner, std::move(continuation));
    base::Static<SdkStart>().Begin();
}

}  // namespace Quorvel::Advertisements::LevelPlay::LevelPlayUtils
