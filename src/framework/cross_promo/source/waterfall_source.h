#pragma once

#include <map>

#include "framework/cross_promo/contracts/sources.h"
#include "framework/cross_promo/source/campaign_client.h"
#include "framework/services/consent/consent.h"

namespace Quorvel::CrossPromo::WaterfallSource {

class MoreGamesWaterfallSource;

/// Fills the units' queues from the campaign server. The main queues are asked for once the user has decided
/// about the advertising identifier, and again at each change of mind. Held by shared pointer.
class CrossPromoWaterfallSource final : public IWaterfallsSource,
                                        public IMoreGamesWaterfallSource,
                                        public std::enable_shared_from_this<CrossPromoWaterfallSource> {
public:
    CrossPromoWaterfallSource();

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(ControllerLookup lookup) override;
    void PrepareQueueByName(const std::string& queueName, bool cache) override;
    void Deinitialize() override;
    void AttachMoreGamesController(IMoreGamesController* controller) override;

    /// Always an empty signature: only the other mobile platform signs its ads.
    base::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
        std::string promotedAppId, AdUnit adUnit, std::uint16_t fidelityType) override;
    base::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(
        AdUnit adUnit, std::string queueName, base::CancellationToken token,
        std::optional<double> timeout) override;

private:
    void FollowConsent();
    void ProcessConsentStatus(Privacy::ConsentStatus status);
    base::Task<> FetchIdentifierAndQuery();
    void QueryService();
    std::optional<CrossPromoWaterfallQuery> GetQuery(const std::string& queueName) const;
    base::Task<> RequestQueue(std::string queueName, bool cache);
    void ProcessQueueResponse(const std::string& queueName, CrossPromoWaterfallResponse answer);
    void ProcessResponse(AdUnit adUnit, const std::string& queueName,
                         const CrossPromoWaterfallResponse& response) const;

    ControllerLookup getAdController;
    std::shared_ptr<const CrossPromoWaterfallSourceConfigNode> configNode;  ///< Null unless running.
    std::shared_ptr<MoreGamesWaterfallSource> moreGamesWaterfallSource;
    CampaignClient client;
    base::Lifetime running;
    std::string appId;
    std::string advertisingId;
    std::optional<Privacy::ConsentStatus> lastConsentStatus;
    std::map<std::string, CrossPromoWaterfallResponse> lastResponses;
    bool isInitialized = false;
};

}  // namespace Quorvel::CrossPromo::WaterfallSource
