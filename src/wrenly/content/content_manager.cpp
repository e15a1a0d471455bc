/*
 * Compares the configured entries with the local cache and fetches what is missing or too old.
 * Process drops assets that are no longer named, refreshes metadata where that is enough, and
 * passes the rest to ContentDownloader. Finished downloads come back through the shared
 * downloader's event, are matched by entry name and saved, and a counter runs down. At zero,
 * OnContentDownloaded is raised.
 */
#include "wrenly/content/content_manager.h"

#include <algorithm>

#include "wrenly/utils/logger.h"
#include "wrenly/wrenly.h"

namespace wrenly {

ContentDownloader::ContentDownloader() {
    Wrenly::DataDownloader().OnDataDownloadCompleted.Subscribe(this, &ContentDownloader::OnDownloadedData);
}

void ContentDownloader::DownloadAsset(const ContentEntry& entry) {
    if (entry.Type == ContentType::Video) return OnAssetDownloadCompleted.Raise(ContentAsset(entry, ""));
    // Listed before the download starts, since OnDownloadedData ignores names that are not on the
    // list.
    downloadingContent.push_back(entry);
    Wrenly::DataDownloader().Download(entry.Name, Wrenly::GetUrlFromFilePath(entry.FilePath));
}

void ContentDownloader::OnDownloadedData(const WrenlyDataDownloader::DownloadedData& data) {
    const auto requested = std::ranges::find(downloadingContent, data.DataId, &ContentEntry::Name);
    if (requested == downloadingContent.end()) return;
    // Taken off the list, so that the same download made for a replaced manager is not counted twice.
    const ContentEntry entry = *requested;
    // The entry is copied above because erasing invalidates `requested`.
    downloadingContent.erase(requested);
    if (!data.Success()) {
        Logger::Error("Failed while downloading file");
        return OnAssetDownloadCompleted.Raise(std::nullopt);
    }
    Logger::Info("Downloaded {0} bytes", data.Data->size());
    OnAssetDownloadCompleted.Raise(ContentAsset(entry, *data.Data));
}

ContentManager::ContentManager(std::vector<ContentEntry> content) : content(std::move(content)) {
    OnContentDownloaded.Subscribe(this, [this] { ready = true; });
    downloader.OnAssetDownloadCompleted.Subscribe(this, &ContentManager::OnAssetDownloadCompleted);
}

void ContentManager::Process() {
    localContent.UpdateAssetsExistance(content);
    std::vector<ContentEntry> missing;
    for (const ContentEntry& entry : content) {
        if (!RefreshFromCache(entry)) missing.push_back(entry);
    }
    if (missing.empty()) return OnContentDownloaded.Raise();

    // Set in full before the loop, because a video completes inside DownloadAsset. Two videos take
    // it through 2, 1, 0; counting up one at a time would reach 0 after the first.
    assetsToDownloadCount = missing.size();
    Logger::Info("Downloading {0}", missing.size());
    for (const ContentEntry& entry : missing) downloader.DownloadAsset(entry);
}

bool ContentManager::RefreshFromCache(const ContentEntry& entry) {
    const ContentAsset* asset = localContent.Find(entry.Name);
    if (!asset || asset->FileTimestamp < entry.FileTimestamp) return false;
    // With equal file stamps, a cached meta stamp of 3 against an entry's 4 rewrites the metadata
    // and keeps the bytes. If that cannot be written, the entry joins the missing ones.
    return asset->MetaTimestamp >= entry.MetaTimestamp || localContent.UpdateAssetMetadata(entry);
}

void ContentManager::OnAssetDownloadCompleted(const std::optional<ContentAsset>& asset) {
    // Saved before the countdown, so that handlers of the last event find the asset. A failed
    // download has nothing to save but still counts, or the event would never come.
    if (asset) localContent.SaveAsset(*asset);
    if (--assetsToDownloadCount == 0) OnContentDownloaded.Raise();
}

}  // namespace wrenly
