/*
 * Declares the service that applies the configured start rules to the attribution SDK and turns
 * its callbacks into statuses and events. Statuses and flags belong to one service object, while
 * the delivered data is read from state shared by all service objects of a run. The private
 * handlers are subscribed in `OnInitialize` and removed in `OnDeinitialize`.
 */
#pragma once

#include "framework/foundation/service/service_info.h"
#include "framework/services/attribution/apps_flyer_config_node.h"
#include "framework/services/attribution/attribution_service_interface.h"

namespace sdk {
struct DeepLink;
}

namespace Quorvel::Attribution::AppsFlyer {

/// The attribution service over the provider's SDK. The SDK, once started, and the data that it has delivered
/// outlast a stop of the framework.
class AppsFlyerService final : public CoreService, public IAttributionService {
public:
    static ServiceInfo Info();

    ConversionStatus ConversionDataStatus() const override { return conversionDataStatus; }
    bool IsAttributionProviderStarted() const override { return isAttributionProviderStarted; }
    std::string UniqueDeviceId() const override;
    const sdk::Values* ConversionData() const override;
    DeepLinkStatus DeepLinkDataStatus() const override { return deepLinkDataStatus; }
    const sdk::Values* DeepLinkData() const override;

    // Can return without having started anything; `AttributionProviderStarted` tells when the
    // start really happened.
    void StartAttributionProvider() override;
    void SetCustomUserId(const std::string& customUserId) override;
    void SendEvent(const std::string& eventName, const sdk::Texts& parameters = {}) override;
    void LogAdRevenue(const std::string& monetizationNetwork, AdRevenueMediation mediation, double revenue,
                      const std::string& revenueCurrency, const sdk::Texts& revenueParameters) override;
    void SetAdditionalData(const sdk::Texts& additionalData) override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    void UseAppInstanceIdAsUserId() const;
    void SetUserInviteAttribution() const;
    void TrackUninstalls();

    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);
    void FailConversion(const std::string& error);
    void OnDeepLink(const sdk::DeepLink& link);

    // Begins as a default section, so it is never null before `OnInitialize` replaces it with the
    // loaded one.
    std::shared_ptr<Configuration::AppsFlyerConfigNode> configNode =
        std::make_shared<Configuration::AppsFlyerConfigNode>();
    // Owns the subscription to consent changes. Renewing it cancels the wait.
    base::Lifetime waitingForConsent;
    // Starts as `Unspecified` in each new service object, even when shared data from before is
    // available.
    ConversionStatus conversionDataStatus = ConversionStatus::Unspecified;
    DeepLinkStatus deepLinkDataStatus = DeepLinkStatus::Unspecified;
    // Keeps the start from replacing the caller's ID with the app instance ID.
    bool hasCustomUserId = false;
    bool isAttributionProviderStarted = false;
};

}  // namespace Quorvel::Attribution::AppsFlyer
