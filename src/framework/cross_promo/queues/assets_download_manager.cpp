/*
 * Fetches files for ads, queuing each address once however many ads want it, and hands the local
 * path to all that asked. A request enters the queue, and downloads start while fewer than the
 * allowed number are running. Each success stores the path, serves the waiting ads and starts the
 * next download. The request entries outlive the download, so an ad that asks later gets its file
 * at once.
 */
#include "framework/cross_promo/queues/assets_download_manager.h"

#include <utility>

#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "framework/foundation/assets/asset_file_download_request.h"
#include "framework/foundation/assets/assets_service_interface.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

void AssetsDownloadManager::QueueAssetDownload(const std::string& remoteUrl, std::shared_ptr<AdData> element,
                                               int priority) {
    const std::lock_guard lock(requestLock);
    const auto [position, isNew] = requests.try_emplace(remoteUrl);
    AssetRequest& request = position->second;
    // A float, because the halving below soon gives fractions.
    const auto key = static_cast<float>(priority);

    if (!request.localUrl.empty()) {
        element->StoreFile(remoteUrl, request.localUrl);
    } else if (std::ranges::find(request.elements, element) == request.elements.end()) {
        request.elements.push_back(std::move(element));
    }

    if (isNew) {
        queue.Enqueue(remoteUrl, key);
    } else if (IsQueued(remoteUrl)) {
        // Repeated requests shift an address that is still waiting. With priority 2 each time, the
        // second request gives min(2, 2) / 2 = 1 and the third min(1, 2) / 2 = 0.5.
        queue.UpdatePriority(remoteUrl, std::min(queue.GetPriority(remoteUrl), key) / 2);
    }
    ProcessNextQueueElement();
}

// Drops only the addresses that are still waiting; downloads already started run on and report as
// usual.
void AssetsDownloadManager::StopAllDownloads() {
    queue.Clear();
}

bool AssetsDownloadManager::IsQueued(const std::string& assetUrl) const {
    return queue.Contains(assetUrl);
}

void AssetsDownloadManager::ProcessNextQueueElement() {
    // `QueueAssetDownload` and the success and failure handlers call this with the lock held, so
    // it must be one that a thread can take again.
    const std::lock_guard lock(requestLock);
    if (activeDownloads >= MaximumActiveDownloads || queue.Count() == 0) return;
    const std::string url = queue.Dequeue();
    auto* assets = Core::GetService<Assets::IAssetsService>();
    if (!assets) return;

    // A download may end after this manager is gone, so the handler runs only if the life token
    // still holds.
    const auto whileAlive = [this](auto handler) {
        return [this, handler, life = Life()](const Assets::IAssetFileDownloadRequest& download) {
            if (life.IsAlive()) (this->*handler)(download);
        };
    };
    // Counted before the call, so that a download that reports back inside it finds its own slot
    // to release.
    ++activeDownloads;
    assets->DownloadTemporaryResource(
        url, ResourceVersion,
        {.succeeded = whileAlive(&AssetsDownloadManager::OnContentAssetDownloadSucceeded),
         .failed = whileAlive(&AssetsDownloadManager::OnContentAssetDownloadFailed)});
}

void AssetsDownloadManager::OnContentAssetDownloadSucceeded(
    const Assets::IAssetFileDownloadRequest& download) {
    Log::InfoFormat("[CP] Received asset {0} {1}", download.FileUrl(), download.DestinationPath());
    const std::lock_guard lock(requestLock);
    if (const auto found = requests.find(download.FileUrl()); found != requests.end()) {
        auto& [url, request] = *found;
        // Stored before the list is emptied, so that later requests are served from the path and
        // need not wait.
        request.localUrl = download.DestinationPath();
        for (const auto& element : std::exchange(request.elements, {}))
            element->StoreFile(url, request.localUrl);
    } else {
        Log::WarningFormat("[CP] Could not find matching request for url {0}", download.FileUrl());
    }
    // The slot must be free before the next start, or the limit check could refuse it.
    --activeDownloads;
    ProcessNextQueueElement();
}

void AssetsDownloadManager::OnContentAssetDownloadFailed(const Assets::IAssetFileDownloadRequest& download) {
    const std::lock_guard lock(requestLock);
    // Released before the offline return too, or lost connections would use up the slots for good.
    // The waiting addresses stay queued until a new request or a later success starts them.
    --activeDownloads;
    // Without a network the whole line would fail, and none of it would be tried again.
    if (NetworkHandler::Offline()) return;
    Log::ErrorFormat("[CP] Could not download asset {0} with error {1} status code {2}", download.FileUrl(),
                     download.Error(), download.StatusCode());
    ProcessNextQueueElement();
}

}  // namespace Quorvel::CrossPromo
