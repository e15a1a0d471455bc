#pragma once

#include <optional>
#include <string>

#include "base/ordered_map.h"

namespace Quorvel::CrossPromo {

/// What the campaign server says of a creative file.
struct AssetInfo {
    std::string adUnitFormat;
    std::string assetId;
    std::string originalName;
    std::string size;
    bool isSplitScreen = false;
    bool isMoreGames = false;

    void Fields(auto& f) {
        f("adUnitFormat", adUnitFormat);
        f("assetId", assetId);
        f("originalName", originalName);
        f("size", size);
        f("isSplitScreen", isSplitScreen);
        f("isMoreGames", isMoreGames);
    }
};

/// One creative file.
struct Asset {
    std::string RemoteUri;  ///< Empty when there is nothing to download.
    std::string LocalUri;   ///< The path of the stored file; empty until it is there.
    std::optional<CrossPromo::AssetInfo> AssetInfo;

    void Fields(auto& f) {
        f("LocalUri", LocalUri);
        f("RemoteUri", RemoteUri);
        f("AssetInfo", AssetInfo);
    }
};

/// One creative set of an ad: the page that hosts it, and the video or image that the page plays.
struct Content {
    static constexpr const char* HtmlAssetKey = "Html";
    static constexpr const char* VideoAssetKey = "video";

    std::optional<Asset> HtmlAsset;
    std::optional<Asset> VideoAsset;

    bool IsSplitAd() const {
        return HtmlAsset && HtmlAsset->AssetInfo && HtmlAsset->AssetInfo->isSplitScreen;
    }
    bool IsMoreGames() const {
        return HtmlAsset && HtmlAsset->AssetInfo && HtmlAsset->AssetInfo->isMoreGames;
    }

    /// Only split-screen and More Games pages may come without a video.
    bool IsValid() const {
        if (HtmlAsset && HtmlAsset->RemoteUri.empty()) return false;
        return IsSplitAd() || IsMoreGames() || (VideoAsset && !VideoAsset->RemoteUri.empty());
    }

    base::OrderedMap<std::string, std::string> RemoteAssets() const {
        return {{HtmlAssetKey, HtmlAsset.value_or(Asset()).RemoteUri},
                {VideoAssetKey, VideoAsset.value_or(Asset()).RemoteUri}};
    }

    void Fields(auto& f) {
        f(HtmlAssetKey, HtmlAsset);
        f(VideoAssetKey, VideoAsset);
    }
};

}  // namespace Quorvel::CrossPromo
