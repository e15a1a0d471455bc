#pragma once

#include "wrenly/behaviours/behaviours.h"
#include "wrenly/content/local_content.h"

namespace wrenly {

/// Turns content entries into assets: by download, or at once for a video.
class ContentDownloader : public base::Lifetime {
public:
    ContentDownloader();

    /// Without an asset when the download failed.
    base::Event<const std::optional<ContentAsset>&> OnAssetDownloadCompleted;

    void DownloadAsset(const ContentEntry& entry);

private:
    void OnDownloadedData(const WrenlyDataDownloader::DownloadedData& data);

    std::vector<ContentEntry> downloadingContent;
};

/// Brings the local cache in line with the configuration's content list.
class ContentManager : public base::Lifetime {
public:
    explicit ContentManager(std::vector<ContentEntry> content);

    /// Inside `Process` when nothing has to be fetched, else after the last download, failed or not.
    base::Event<> OnContentDownloaded;

    void Process();
    bool IsReady() const { return ready; }
    const ContentAsset* GetAsset(std::string_view id) const { return localContent.GetAsset(id); }
    const std::vector<ContentAsset>& GetAllAssets() const { return localContent.Assets(); }

private:
    /// False when the entry has to be downloaded.
    bool RefreshFromCache(const ContentEntry& entry);
    void OnAssetDownloadCompleted(const std::optional<ContentAsset>& asset);

    std::vector<ContentEntry> content;
    ContentDownloader downloader;
    LocalContent localContent;
    std::size_t assetsToDownloadCount = 0;
    bool ready = false;
};

}  // namespace wrenly
