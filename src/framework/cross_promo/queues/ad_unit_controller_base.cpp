/*
 * Sorts the waterfall entries of one unit into a queue per placement and answers look-ups from
 * those queues. Until the entries have been delivered, look-ups find nothing. A placement without
 * a queue of its own falls back on the default placement, for advancing as well as for look-ups,
 * so both act on the same queue.
 */
#include "framework/cross_promo/queues/ad_unit_controller_base.h"

#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

std::string AdUnitControllerBase::DefaultPlacement() const {
    return CrossPromoConfig()->ForUnit(adUnit).defaultPlacementIdentifier;
}

// A further call adds to the existing queues and does not replace them.
void AdUnitControllerBase::SetWaterfallsData(std::vector<WaterfallEntry> entries) {
    for (const WaterfallEntry& entry : entries) {
        auto& queue = queues[entry.targetPlacement];
        // The index operator has just made an empty slot for a new placement, which is filled
        // here.
        if (!queue) {
            queue = std::make_unique<AdQueue>(entry.targetPlacement, service.AssetsDownloadManager(),
                                              [this](const AdData& ad) { return service.CanShowAd(ad); });
        }
        queue->Add(AdData::FromWaterfallEntry(entry));
    }
    const int inAdvance = CrossPromoConfig()->ForUnit(adUnit).adsDownloadedInAdvance;
    // The offline queue asks for as many runs as it has ads, the others for the configured number.
    for (const auto& [placement, queue] : queues)
        queue->StartDownloadingAssets(placement == CrossPromoConfigNode::OfflineQueueName ? queue->Size()
                                                                                          : inAdvance);
    isAvailable = true;
}

bool AdUnitControllerBase::IsAdAvailableForPlacement(const std::string& placement) {
    return NextReadyElement(placement, {.asset = true}) != nullptr;
}

void AdUnitControllerBase::AdvanceQueue(const std::string& placement) {
    // An empty name is refused here, before `QueueFor` could turn it into the default placement.
    if (placement.empty()) return Exceptions::Throw(base::ArgumentNullException("placement"));
    if (AdQueue* queue = QueueFor(placement)) queue->Advance();
}

// The pointer stays owned by `queues`; callers must not delete it.
AdQueue* AdUnitControllerBase::QueueFor(const std::string& placement) const {
    const auto* queue = queues.Find(placement);
    if (!queue) queue = queues.Find(DefaultPlacement());
    return queue ? queue->get() : nullptr;
}

std::shared_ptr<AdData> AdUnitControllerBase::NextReadyElement(const std::string& placement,
                                                               RequiredContent required) const {
    AdQueue* queue = isAvailable ? QueueFor(placement) : nullptr;
    return queue ? queue->GetNextReadyQueueElement(required) : nullptr;
}

void AdUnitControllerBase::QueueNextAdsForDownload() const {
    for (const auto& [_, queue] : queues) queue->QueueNextAdForDownload();
}

void AdUnitControllerBase::LogCreated(std::string_view unitName, const AdData& ad) {
    // Positions count from zero, so the first creative set of three is logged as 1 out of 3.
    Log::InfoFormat("[CP] Created {0} ad with content at index {1} out of {2}.", unitName,
                    ad.ContentIndex + 1, ad.contents.size());
}

}  // namespace Quorvel::CrossPromo
