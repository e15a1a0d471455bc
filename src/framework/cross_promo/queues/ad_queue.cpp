/*
 * Rotates through the ads of one placement and asks the download manager for the files they lack.
 * A look-up first offers an ad that was passed over earlier and has its files by now, then walks
 * on from the current position to the first ready one. `Advance` moves that position, and both the
 * walk and `Advance` request files for what comes next. The lock is recursive because these
 * methods call one another while holding it.
 */
#include "framework/cross_promo/queues/ad_queue.h"

#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/queues/assets_download_manager.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace {

constexpr int DownloadPriority = 2;

}  // namespace

AdQueue::AdQueue(std::string placementId, AssetsDownloadManager& downloads, Filter canShow)
    : placementId(std::move(placementId)), downloads(downloads), canShow(std::move(canShow)) {}

int AdQueue::Size() const {
    const std::lock_guard lock(queueLock);
    return static_cast<int>(queue.size());
}

void AdQueue::Add(AdData ad) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::make_shared<AdData>(std::move(ad)));
}

std::shared_ptr<AdData> AdQueue::GetNextReadyQueueElement(RequiredContent required) {
    const std::lock_guard lock(queueLock);
    // Passing this check also proves that the queue is not empty, as ads are not removed, so the
    // remainders by `Size()` further on cannot divide by zero.
    if (!WasAnyAdReady(required)) return nullptr;
    if (currentAdIndex >= Size()) currentAdIndex = 0;
    const auto caughtUp = TakeCaughtUpAd(required);
    return caughtUp ? caughtUp : MoveToReadyAd(required);
}

// Only `LacksFiles` gets an ad remembered as passed over; an unsuitable one is simply skipped and
// judged afresh on the next round.
AdQueue::Readiness AdQueue::ReadinessAt(int index, RequiredContent required) const {
    const AdData& ad = *queue[index];
    if (required.host && ad.HostAsset().RemoteUri.empty()) return Readiness::Unsuitable;
    if (required.asset && ad.ContentAsset().RemoteUri.empty()) return Readiness::Unsuitable;
    if (!canShow(ad)) return Readiness::Unsuitable;
    return ad.ContentAssetReady() && ad.HostAssetReady() ? Readiness::Ready : Readiness::LacksFiles;
}

// Once true it stays true and the scan is skipped. Until then look-ups neither move the position
// nor record any ad as passed over.
bool AdQueue::WasAnyAdReady(RequiredContent required) {
    for (int index = 0; !isAnyAdReady && index < Size(); ++index)
        isAnyAdReady = ReadinessAt(index, required) == Readiness::Ready;
    return isAnyAdReady;
}

std::shared_ptr<AdData> AdQueue::TakeCaughtUpAd(RequiredContent required) {
    const auto found = std::ranges::find_if(
        notReadyElements, [&](int index) { return ReadinessAt(index, required) == Readiness::Ready; });
    if (found == notReadyElements.end()) return nullptr;
    const int index = *found;
    // Forgetting the position makes this a single extra turn. `currentAdIndex` is untouched, so
    // the rotation resumes where it stood.
    notReadyElements.erase(found);
    Log::InfoFormat("[CP] Next ad is ready at {0} of {1}", index + 1, Size());
    return queue[index];
}

// With three ads, position 1 lacking files and 2 ready, a walk from 1 records 1, moves to 2,
// requests files and returns the ad at 2. Positions already recorded are stepped over without
// another request.
std::shared_ptr<AdData> AdQueue::MoveToReadyAd(RequiredContent required) {
    for (int step = 0; step < Size(); ++step) {
        const bool isPassedOver = std::ranges::count(notReadyElements, currentAdIndex) > 0;
        if (!isPassedOver) {
            const Readiness readiness = ReadinessAt(currentAdIndex, required);
            if (readiness == Readiness::Ready) return queue[currentAdIndex];
            if (readiness == Readiness::LacksFiles) notReadyElements.push_back(currentAdIndex);
        }
        currentAdIndex = (currentAdIndex + 1) % Size();
        if (!isPassedOver) QueueNextAdForDownload();
    }
    return nullptr;
}

void AdQueue::Advance() {
    const std::lock_guard lock(queueLock);
    if (currentAdIndex < Size()) queue[currentAdIndex]->RotateContent();
    // May leave the position at the end: from 2 of three ads it becomes 3, which the download
    // search reads as 3 % 3 = 0.
    ++currentAdIndex;
    QueueNextAdForDownload();
}

void AdQueue::QueueNextAdForDownload() {
    const std::lock_guard lock(queueLock);
    for (int step = 0; step < Size(); ++step) {
        const auto ad = queue[(currentAdIndex + step) % Size()];
        if ((ad->ContentAssetReady() && ad->HostAssetReady()) || !canShow(*ad)) continue;
        if (!ad->ContentAssetReady())
            downloads.QueueAssetDownload(ad->ContentAsset().RemoteUri, ad, DownloadPriority);
        if (!ad->HostAssetReady())
            downloads.QueueAssetDownload(ad->HostAsset().RemoteUri, ad, DownloadPriority);
        return;
    }
}

void AdQueue::StartDownloadingAssets(int adsDownloadedInAdvance) {
    Log::InfoFormat("[CP] Starting assets prewarm for placement {0}", placementId);
    // Capped at the number of ads; zero or less requests nothing.
    for (int run = std::min(adsDownloadedInAdvance, Size()); run > 0; --run) QueueNextAdForDownload();
}

}  // namespace Quorvel::CrossPromo
