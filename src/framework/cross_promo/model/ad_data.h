#pragma once

#include "framework/cross_promo/model/waterfall_entry.h"

namespace Quorvel::CrossPromo {

/// A queued ad. It shows its creative sets in turn, and everything about files refers to the current set.
struct AdData : PromotedApp {
    static AdData FromWaterfallEntry(const WaterfallEntry& entry);

    std::string internalIdentifier;
    std::string name;
    std::vector<Content> contents;
    std::string campaignId;
    std::string creativeId;
    std::string creativeName;
    bool ignoreWhitelist = false;
    Urls impressionUrlsRaw;
    Urls clickUrlsRaw;
    int ContentIndex = 0;

    /// Null without creative sets.
    const Content* CurrentContent() const;
    void RotateContent();

    /// The page and the video or image of the current set; empty assets where it has none.
    Asset HostAsset() const;
    Asset ContentAsset() const;
    /// A file without an address counts as ready.
    bool HostAssetReady() const;
    bool ContentAssetReady() const;
    /// Gives the path to every asset, of any set, that has this address.
    void StoreFile(const std::string& remoteUrl, const std::string& localPath);

    bool IsSplit() const;
    bool IsMoreGames() const;

    /// The query parameters that name the current video, unescaped.
    std::string AdditionalAssetParams() const;
    /// The raw addresses, each followed by those parameters.
    Urls ClickUrls() const;
    Urls ImpressionUrls() const;
};

}  // namespace Quorvel::CrossPromo
