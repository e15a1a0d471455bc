#pragma once

#include "framework/cross_promo/contracts/controllers.h"
#include "framework/cross_promo/queues/ad_queue.h"

namespace Quorvel::CrossPromo {

class CrossPromoService;

/// The placement queues of one unit. A derived class turns their ready elements into ad objects.
class AdUnitControllerBase : public IAdUnitController {
public:
    AdUnit SupportedAdUnit() const { return adUnit; }
    std::string DefaultPlacement() const;

    bool IsAvailable() const final { return isAvailable; }
    void Initialize() override {}
    void Deinitialize() override {}
    void SetWaterfallsData(std::vector<WaterfallEntry> entries) override;
    /// Demands a video or an image of every unit.
    bool IsAdAvailableForPlacement(const std::string& placement) final;
    void AdvanceQueue(const std::string& placement) final;

protected:
    AdUnitControllerBase(CrossPromoService& service, AdUnit adUnit) : service(service), adUnit(adUnit) {}

    /// The placement's own, or else the default placement's; null when there is neither.
    AdQueue* QueueFor(const std::string& placement) const;
    std::shared_ptr<AdData> NextReadyElement(const std::string& placement, RequiredContent required) const;
    void QueueNextAdsForDownload() const;
    static void LogCreated(std::string_view unitName, const AdData& ad);

private:
    CrossPromoService& service;
    AdUnit adUnit;
    base::OrderedMap<std::string, std::unique_ptr<AdQueue>> queues;
    bool isAvailable = false;
};

}  // namespace Quorvel::CrossPromo
