#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quorvel::CrossPromo {

struct AdData;
class AssetsDownloadManager;

/// The files that an ad's current creative set must name to suit a unit.
struct RequiredContent {
    bool host = false;
    bool asset = false;
};

/// The ads of one placement, shown in rotation. It asks for the next ad's files while the current one shows.
class AdQueue {
public:
    using Filter = std::function<bool(const AdData&)>;

    AdQueue(std::string placementId, AssetsDownloadManager& downloads, Filter canShow);

    int Size() const;
    void Add(AdData ad);

    /// The same ad until `Advance`; null when none is ready. An ad that was passed over for lack of files
    /// goes first, once, when they have arrived.
    std::shared_ptr<AdData> GetNextReadyQueueElement(RequiredContent required);
    bool IsNextAdAvailable(RequiredContent required) { return GetNextReadyQueueElement(required) != nullptr; }
    /// Moves past the current ad, which will show its next creative set when its turn comes again.
    void Advance();

    /// Asks for the files of the first ad, from the current one on, that lacks any.
    void QueueNextAdForDownload();
    void StartDownloadingAssets(int adsDownloadedInAdvance);

private:
    enum class Readiness { Unsuitable, LacksFiles, Ready };

    Readiness ReadinessAt(int index, RequiredContent required) const;
    bool WasAnyAdReady(RequiredContent required);
    std::shared_ptr<AdData> TakeCaughtUpAd(RequiredContent required);
    std::shared_ptr<AdData> MoveToReadyAd(RequiredContent required);

    std::string placementId;
    AssetsDownloadManager& downloads;
    Filter canShow;

    mutable std::recursive_mutex queueLock;
    std::vector<std::shared_ptr<AdData>> queue;  ///< Only appended to, so that positions stay valid.
    int currentAdIndex = 0;                      ///< May be past the end until the next look-up.
    std::vector<int> notReadyElements;
    bool isAnyAdReady = false;
};

}  // namespace Quorvel::CrossPromo
