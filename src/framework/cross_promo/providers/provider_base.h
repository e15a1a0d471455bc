#pragma once

#include "base/task.h"
#include "framework/ads/contracts/ad_provider.h"
#include "framework/cross_promo/contracts/ad.h"

namespace Quorvel::Advertisements::CrossPromoProvider {

/// Offers one cross-promotion unit to the advertisements service: it waits for an ad to be ready, and turns
/// the ad's events into states and results. This is the part that does not depend on the result type.
class CrossPromoAdSource : public StateEventBase, public ICrossPromoProvider {
public:
    /// For the next show that finds an ad.
    void AddTrackingParameter(const std::string& key, const std::string& value) final {
        trackingParams.Set(key, value);
    }
    bool IsOfflineFill() const final;

protected:
    explicit CrossPromoAdSource(CrossPromo::AdUnit adUnit) : adUnit(adUnit) {}

    bool IsAdReady() const;
    /// Stays in `Preparing` for as long as it takes.
    void PrepareAd(const std::string& placement);
    void ShowAd(const std::string& placement);
    /// Made on first use.
    const std::shared_ptr<IAdResult>& Result();

    virtual std::shared_ptr<IAdResult> CreateResult(const std::string& placement) const = 0;
    virtual void OnAdShownHandler();
    virtual void OnHiddenHandler();

    std::shared_ptr<CrossPromo::IAd> currentAd;

private:
    void GetAndSubscribeAd();
    void OnClickedHandler();
    void OnFailedToShowHandler();
    void CancelWaitsAtShutDown();
    base::Task<> StartWaitTask();
    base::Task<> WaitForAdReady(base::CancellationToken token);
    /// "[Class:Class:operation]".
    std::string Tag(std::string_view operation) const;

    CrossPromo::AdUnit adUnit;
    base::OrderedMap<std::string, std::string> trackingParams;
    std::shared_ptr<IAdResult> currentResult;
    std::string currentPlacement;
    base::Lifetime adSubscriptions;
    base::Task<> waitTask;
    std::optional<base::CancellationSource> shutDown;
};

/// The provider of `Unit`, whose shows end in a `ResultClass`.
template <class T, class ResultClass, CrossPromo::AdUnit Unit>
class CrossPromoProviderBase : public CrossPromoAdSource, public IAdUnitProvider<T> {
public:
    CrossPromoProviderBase() : CrossPromoAdSource(Unit) {}

    void Initialize() final {}
    void Deinitialize() final {}
    void Prepare(const std::string& placement) final { PrepareAd(placement); }
    void Show(const std::string& placement) override { ShowAd(placement); }
    bool IsReady() const final { return IsAdReady(); }
    double ExpectedRevenue() const final { return 0; }
    std::shared_ptr<T> CurrentResult() final { return std::static_pointer_cast<T>(Result()); }

private:
    std::shared_ptr<IAdResult> CreateResult(const std::string& placement) const final {
        return std::make_shared<ResultClass>(placement);
    }
};

}  // namespace Quorvel::Advertisements::CrossPromoProvider
