#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "base/simple_priority_queue.h"

namespace Quorvel::Assets {
class IAssetFileDownloadRequest;
}

namespace Quorvel::CrossPromo {

struct AdData;

/// Fetches creative files through the assets service: a few at a time, the most urgent first, and each
/// address once. An address that failed is not tried again.
class AssetsDownloadManager final : public base::Lifetime {
public:
    /// Of the files in the assets service's cache.
    static constexpr unsigned ResourceVersion = 1;

    int MaximumActiveDownloads = 3;

    /// Gives `element` the file's path once it is stored. A smaller `priority` is more urgent, and a waiting
    /// address gains urgency each time it is asked for.
    void QueueAssetDownload(const std::string& remoteUrl, std::shared_ptr<AdData> element, int priority);
    /// Empties the waiting line. Downloads that have begun run on.
    void StopAllDownloads();
    bool IsQueued(const std::string& assetUrl) const;

private:
    struct AssetRequest {
        std::string localUrl;
        std::vector<std::shared_ptr<AdData>> elements;  ///< Those still waiting.
    };

    void ProcessNextQueueElement();
    void OnContentAssetDownloadSucceeded(const Assets::IAssetFileDownloadRequest& download);
    void OnContentAssetDownloadFailed(const Assets::IAssetFileDownloadRequest& download);

    /// Re-entrant, because a cached file is reported inside the call that asks for it. A queue's lock is
    /// always taken first.
    std::recursive_mutex requestLock;
    std::map<std::string, AssetRequest> requests;
    base::SimplePriorityQueue<std::string> queue;
    int activeDownloads = 0;
};

}  // namespace Quorvel::CrossPromo
