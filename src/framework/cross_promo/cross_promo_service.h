#pragma once

#include <map>
#include <typeindex>

#include "base/task.h"
#include "framework/cross_promo/contracts/ad.h"
#include "framework/cross_promo/contracts/ad_filter.h"
#include "framework/cross_promo/model/selector_data.h"
#include "framework/cross_promo/queues/assets_download_manager.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel::CrossPromo {

struct AdUnitConfiguration;
class CrossPromoConfigNode;
class IAdUnitController;
class IClickTarget;
class IImpressionTarget;
class IWaterfallsSource;
class MoreGamesController;

/// Sent in place of an advertising identifier that is unknown or may not be used.
inline constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

/// Shows the publisher's own ads for its other apps: it hands out ad objects, and carries out their clicks
/// and impressions. A start that fails is logged and leaves it without ads.
class CrossPromoService final : public virtual ICoreService {
public:
    static ServiceInfo Info();
    /// The installed one; null while the framework is not running.
    static CrossPromoService* Find();

    CrossPromoService();

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override;
    /// Fetches the queues, once.
    void PrepareQueues();

    /// While the last request found no network, these answer for the offline queue.
    bool IsAdAvailable(AdUnit adUnit) const;
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement) const;
    /// Null when none is ready. While the device has no network, the ad comes from the offline queue.
    std::shared_ptr<IAd> GetAd(AdUnit adUnit) const;
    std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement) const;

    /// The same by ad class, with or without a placement.
    template <class Ad>
    bool IsAdAvailable(const auto&... placement) const {
        return IsAdAvailable(ConvertTypeToAdUnit(typeid(Ad)), placement...);
    }

    template <class Ad>
    std::shared_ptr<Ad> GetAd(const auto&... placement) const {
        return std::dynamic_pointer_cast<Ad>(GetAd(ConvertTypeToAdUnit(typeid(Ad)), placement...));
    }

    /// Exactly `count` entries, null where no ad was left.
    template <class Ad>
    std::vector<std::shared_ptr<Ad>> GetAdsInBulk(int count) const {
        std::vector<std::shared_ptr<Ad>> ads;
        for (int index = 0; index < count; ++index) ads.push_back(GetAd<Ad>());
        return ads;
    }

    /// Throws `ArgumentException` for a class that is no unit's ad.
    static AdUnit ConvertTypeToAdUnit(std::type_index type);
    IAdUnitController& GetAdUnitController(AdUnit adUnit) const;
    /// Null before the start and after the stop.
    const AdUnitConfiguration* GetAdUnitConfiguration(AdUnit adUnit) const;
    bool IsFullscreenAdCurrentlyDisplayed() const;

    bool CanShowAd(const AdFilterArgs& args) const;
    bool CanShowAd(const AdData& adData) const;

    /// These end with whether a click target handled the click.
    base::Task<bool> ExecuteClickAsync(AdUnit adUnit, IAdInfo info) const;
    base::Task<bool> ExecuteClickAsync(AdUnit adUnit, IAdInfo info, std::string appId,
                                       const Urls& eventEndpoints) const;
    /// The queue moves inside the call; the tracking goes on afterwards.
    void ExecuteImpression(AdUnit adUnit, IAdInfo info, bool doAdvanceQueue) const;
    void ExecuteImpression(IAdInfo info, Urls impressionEndpoints, bool processUrls = true) const;

    /// The zero identifier until one is known, and once the user has refused its use.
    const std::string& CachedAdvertisingId() const { return cachedAdvertisingId; }
    /// Refreshes the cached one.
    base::Task<std::string> GetAdvertisingId();
    static bool IsAppOffline();

    /// Of the unit's default queue, or of a named one. `timeout` is in seconds.
    base::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(
        AdUnit adUnit, base::CancellationToken token = {}, std::optional<double> timeout = {}) const;
    base::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(
        AdUnit adUnit, std::string queueName, base::CancellationToken token = {},
        std::optional<double> timeout = {}) const;

    /// Null when the platform has none.
    IAdFilter* AdFilter() const { return adFilter.get(); }
    CrossPromo::AssetsDownloadManager& AssetsDownloadManager() { return downloads; }

private:
    bool CreateSourceAndFilter();
    void StartTargets();
    void ForgetIdentifierIfRefused();
    std::string DefaultPlacement(AdUnit adUnit) const;

    std::shared_ptr<const CrossPromoConfigNode> configNode;
    CrossPromo::AssetsDownloadManager downloads;
    std::shared_ptr<MoreGamesController> moreGamesController;
    std::map<AdUnit, std::shared_ptr<IAdUnitController>> controllers;
    std::shared_ptr<IWaterfallsSource> waterfallsSource;
    std::shared_ptr<IAdFilter> adFilter;
    /// Both by descending priority.
    std::vector<std::shared_ptr<IImpressionTarget>> impressionTargets;
    std::vector<std::shared_ptr<IClickTarget>> clickTargets;
    std::string cachedAdvertisingId = ZeroAdvertisingId;
    base::Lifetime running;
    bool areQueuesPrepared = false;
    bool isInitialized = false;
};

}  // namespace Quorvel::CrossPromo
