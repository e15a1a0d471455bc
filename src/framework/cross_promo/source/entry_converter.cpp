#include "framework/cross_promo/source/entry_converter.h"

#include "engine/platform/application.h"
#include "framework/cross_promo/source/source_utils.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo::WaterfallSource {
namespace {

using Assets = std::vector<Asset>;

constexpr const char* DefaultUtm = "vantorp_crosspromo";

constexpr const char* EmbeddedVideoFormat = "hdEmbeddedFormat";
constexpr const char* HdBannerFormat = "hdBannerFormat";
constexpr const char* SdBannerFormat = "sdBannerFormat";
constexpr const char* GifInteractiveIconsFormat = "gifInteractiveIconFormat";
constexpr const char* BigInteractiveIconsFormat = "bigInteractiveIconsFormat";
constexpr const char* SmallInteractiveIconsFormat = "smallInteractiveIconsFormat";
/// These four are the portrait formats. Each has a twin whose name ends in the suffix.
constexpr const char* HtmlInterstitialFormat = "htmlInterstitialFormat";
constexpr const char* VideoInterstitialFormat = "videoInterstitialFormat";
constexpr const char* HtmlRewardedFormat = "htmlRewardedFormat";
constexpr const char* VideoRewardedFormat = "videoRewardedFormat";
constexpr const char* LandscapeSuffix = "Landscape";

/// All assets of the first of `formats` that the item has any of.
Assets BestAssets(const QueueItem& item, std::initializer_list<std::string> formats) {
    Assets assets;
    for (const std::string& format : formats) {
        for (const QueueAsset& asset : item.assets) {
            if (asset.adUnitFormat == format) assets.push_back(CreateFromQueueModel(asset));
        }
        if (!assets.empty()) break;
    }
    return assets;
}

Assets OrientedAssets(const QueueItem& item, const std::string& portraitFormat) {
    // A square window counts as lying, the way the game is held.
    if (engine::Screen().width < engine::Screen().height) return BestAssets(item, {portraitFormat});
    return BestAssets(item, {portraitFormat + LandscapeSuffix, portraitFormat});
}

std::vector<Content> HostedBy(const std::optional<Asset>& page, const Assets& videos) {
    std::vector<Content> contents;
    for (const Asset& video : videos) contents.push_back({page, video});
    return contents;
}

/// Pairs pages with videos, then adds once more, alone, the pages with each of the marks.
std::vector<Content> Paired(const Assets& pages, const Assets& videos,
                            std::initializer_list<bool AssetInfo::*> marks) {
    std::vector<Content> contents;
    for (std::size_t index = 0; index < std::min(pages.size(), videos.size()); ++index)
        contents.push_back({pages[index], videos[index]});
    for (const auto mark : marks) {
        for (const Asset& page : pages) {
            if (*page.AssetInfo.*mark) contents.push_back({page, std::nullopt});
        }
    }
    return contents;
}

void FillLinks(WaterfallEntry& entry, const QueueItem& item, const StoreTarget& store) {
    entry.internalId = entry.bundleId = store.bundleId;
    entry.vendorBundleId = store.storePackage;
    entry.useDefaultPage = store.useDefaultPage;
    entry.storeUrl = store.url;
    entry.utmSource = store.utmSource.empty() ? DefaultUtm : store.utmSource;
    entry.ignoreWhitelist = store.ignoreWhitelist;
    entry.deeplink = item.deeplink;
    if (item.clickTargets.appStore) entry.appStoreProductPageId = item.clickTargets.appStore->productPageId;
    if (item.clickTargets.web) entry.webUrl = item.clickTargets.web->url;

    entry.impressionUrls = UrisOf(item.analytics.onImpression);
    for (const auto& click : item.analytics.onClick) {
        if (!click.openInForeground) {
            entry.clickUrls.push_back(click.uri);
        } else if (entry.directClickLink.empty()) {
            entry.directClickLink = click.uri;
        }
    }
}

}  // namespace

std::vector<WaterfallEntry> EntryConverter::Convert(const CrossPromoQueue& queue) const {
    std::vector<WaterfallEntry> entries;
    for (const std::optional<QueueItem>& item : queue.queue) {
        try {
            if (!item) {
                Log::WarningFormat("{0} Malformed ad during processing. Queue returned missing element.",
                                   LogPreamble);
            } else if (auto entry = ConvertToWaterfallEntry(*item)) {
                entries.push_back(std::move(*entry));
            }
        } catch (const std::exception& error) {
            Log::WarningFormat("{0} Malformed ad metadata. The ad will be skipped. Error: {1}", LogPreamble,
                               base::Describe(error));
        }
    }
    return entries;
}

std::optional<WaterfallEntry> EntryConverter::ConvertToWaterfallEntry(const QueueItem& item) const {
    if (item.assets.empty()) {
        Log::WarningFormat(
            "{0} Malformed ad during processing id: {1}. The ad does not contain assets, therefore it cannot "
            "be displayed and will be skipped.",
            LogPreamble, item.productId);
        return std::nullopt;
    }
    const std::string product =
        base::Format("ProductName: {0}. ProductId: {1}", item.productName, item.productId);
    WaterfallEntry entry{.targetPlacement = queueName,
                         .contents = ContentsOf(item),
                         .displayName = item.productName,
                         .adUnit = adUnit,
                         .campaignId = campaignId,
                         .creativeId = item.creativeId,
                         .creativeName = item.creativeName};
    if (entry.contents.empty()) {
        Log::WarningFormat("{0} The entry does not have video content! The entry will be skipped. {1} ",
                           LogPreamble, product);
        return std::nullopt;
    }
    if (!std::ranges::all_of(entry.contents, &Content::IsValid)) {
        Log::WarningFormat("{0} The entry has malformed data. The entry will be skipped. {1}", LogPreamble,
                           product);
        return std::nullopt;
    }
    const auto store = GetAndroidStoreTarget(item.clickTargets, LogPreamble);
    if (!store) {
        Log::ErrorFormat("{0} There is missing a click target. The entry will be skipped! {1}", LogPreamble,
                         product);
        return std::nullopt;
    }
    entry.mediaType = "app";
    FillLinks(entry, item, *store);
    Log::Info([&] {
        return base::Format("{0} converted waterfall entry {1}.", LogPreamble,
                            Json::SerializeToString(entry, true));
    });
    return entry;
}

std::vector<Content> EntryConverter::ContentsOf(const QueueItem& item) const {
    const Asset container{bannerHtmlContainer};
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return HostedBy(std::nullopt, BestAssets(item, {EmbeddedVideoFormat}));
        case AdUnit::Banner: return HostedBy(container, BestAssets(item, {HdBannerFormat, SdBannerFormat}));
        case AdUnit::InteractiveIcon:
            return HostedBy(container, BestAssets(item, {GifInteractiveIconsFormat, BigInteractiveIconsFormat,
                                                         SmallInteractiveIconsFormat}));
        case AdUnit::Interstitial:
            return Paired(OrientedAssets(item, HtmlInterstitialFormat),
                          OrientedAssets(item, VideoInterstitialFormat),
                          {&AssetInfo::isSplitScreen, &AssetInfo::isMoreGames});
        case AdUnit::Rewarded:
            return Paired(OrientedAssets(item, HtmlRewardedFormat), OrientedAssets(item, VideoRewardedFormat),
                          {&AssetInfo::isSplitScreen});
        default: return {};
    }
}

}  // namespace Quorvel::CrossPromo::WaterfallSource
