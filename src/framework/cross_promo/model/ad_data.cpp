/*
 * Builds a queued ad from a waterfall entry and answers questions about its current creative set.
 * ContentIndex selects that set, so rotating changes which files, readiness and tracking
 * parameters the other methods report.
 */
#include "framework/cross_promo/model/ad_data.h"

#include "framework/cross_promo/model/campaign.h"

namespace Quorvel::CrossPromo {
namespace {

bool IsReady(const Asset& asset) {
    // An asset with no remote address is ready at once, so an ad without creative sets passes both
    // readiness checks.
    return asset.RemoteUri.empty() || !asset.LocalUri.empty();
}

Urls WithSuffix(Urls urls, const std::string& suffix) {
    for (std::string& url : urls) url += suffix;
    return urls;
}

}  // namespace

AdData AdData::FromWaterfallEntry(const WaterfallEntry& entry) {
    AdData ad{entry};
    ad.internalIdentifier = entry.internalId;
    ad.name = entry.displayName;
    ad.contents = entry.contents;
    ad.campaignId = entry.campaignId;
    ad.creativeId = entry.creativeId;
    ad.creativeName = entry.creativeName;
    ad.ignoreWhitelist = entry.ignoreWhitelist;
    ad.impressionUrlsRaw = entry.impressionUrls;
    ad.clickUrlsRaw = entry.clickUrls;
    // An entry without sets of its own gets a single one, made from its separate page and video
    // addresses.
    if (ad.contents.empty() && entry.contentAssetsUrl)
        ad.contents.push_back({Asset{entry.hostAssetUrl}, Asset{entry.LoneVideoUrl()}});
    if (ad.vendorBundleId.empty()) ad.vendorBundleId = StorePackage::GooglePlay;
    return ad;
}

const Content* AdData::CurrentContent() const {
    // The pointer leads into the vector, so changing contents can invalidate it.
    return contents.empty() ? nullptr : &contents[ContentIndex];
}

void AdData::RotateContent() {
    // Three sets go 0, 1, 2, 0; the remainder keeps the index in range.
    if (!contents.empty()) ContentIndex = (ContentIndex + 1) % static_cast<int>(contents.size());
}

Asset AdData::HostAsset() const {
    return CurrentContent() ? CurrentContent()->HtmlAsset.value_or(Asset()) : Asset();
}

Asset AdData::ContentAsset() const {
    return CurrentContent() ? CurrentContent()->VideoAsset.value_or(Asset()) : Asset();
}

bool AdData::HostAssetReady() const {
    return IsReady(HostAsset());
}

bool AdData::ContentAssetReady() const {
    return IsReady(ContentAsset());
}

void AdData::StoreFile(const std::string& remoteUrl, const std::string& localPath) {
    for (Content& content : contents) {
        // Works through pointers because HostAsset and ContentAsset return copies, where a stored
        // path would be lost.
        for (std::optional<Asset>* asset : {&content.HtmlAsset, &content.VideoAsset}) {
            if (*asset && (*asset)->RemoteUri == remoteUrl) (*asset)->LocalUri = localPath;
        }
    }
}

bool AdData::IsSplit() const {
    return CurrentContent() && CurrentContent()->IsSplitAd();
}

bool AdData::IsMoreGames() const {
    return CurrentContent() && CurrentContent()->IsMoreGames();
}

std::string AdData::AdditionalAssetParams() const {
    const auto info = ContentAsset().AssetInfo;
    // Asset id "42" with name "clip" gives "&af_ad_id=42&af_ad=clip". The leading "&" presumes
    // that the raw address already has a query.
    return info ? "&af_ad_id=" + info->assetId + "&af_ad=" + info->originalName : "";
}

Urls AdData::ClickUrls() const {
    return WithSuffix(clickUrlsRaw, AdditionalAssetParams());
}

Urls AdData::ImpressionUrls() const {
    return WithSuffix(impressionUrlsRaw, AdditionalAssetParams());
}

}  // namespace Quorvel::CrossPromo
