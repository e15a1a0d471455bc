/*
 * Works out which store the running copy belongs to and translates between ad units, their server
 * names and the configuration's switches. GetPlatformID is the base: the click targets and the
 * choice of store page follow its answer, and the vendor package does when the installer is
 * unknown. The other helpers look things up in a parsed server answer and hand back pointers into
 * the caller's own containers, so those containers must outlive the result.
 */
#include "framework/cross_promo/source/source_utils.h"

#include "base/text.h"
#include "engine/platform/application.h"
#include "engine/storage/json.h"
#include "framework/cross_promo/source/source_config_node.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo::WaterfallSource {
namespace {

constexpr const char* Android = "android";
constexpr const char* Amazon = "amazon";
constexpr const char* Samsung = "samsung";
constexpr const char* Ios = "ios";

// The switch has no default, so a number outside the three stores, such as one cast from stored
// settings, ends in the exception instead of passing for some store.
std::string PlatformIdOf(EmulatedStore store) {
    switch (store) {
        case EmulatedStore::GooglePlay: return Android;
        case EmulatedStore::AmazonApps: return Amazon;
        case EmulatedStore::SamsungGalaxy: return Samsung;
    }
    throw base::ArgumentException(base::Format("Could not match store {0}.", store));
}

}  // namespace

std::shared_ptr<const CrossPromoWaterfallSourceConfigNode> CrossPromoWaterfallSourceConfigNode::Current() {
    return Core::Config().GetConfigNode<CrossPromoWaterfallSourceConfigNode>();
}

// The production switch wins even when a custom address is filled in. With the switch off and no
// custom address, production is used all the same, with a warning, so the result depends on the
// custom field only when it has text.
std::string CrossPromoWaterfallSourceConfigNode::ServiceUrl() const {
    if (useProductionServer) return ProductionServerUrl;
    if (!customServerUrl.empty()) return customServerUrl;
    Log::Warning("Custom server url is empty. Will use production server url instead.");
    return ProductionServerUrl;
}

// A unit without a case here counts as switched off.
bool CrossPromoWaterfallSourceConfigNode::QueriesFor(AdUnit adUnit) const {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return queryForEmbeddedSquare;
        case AdUnit::Banner: return queryForBanners;
        case AdUnit::Interstitial: return queryForInterstitials;
        case AdUnit::Rewarded: return queryForRewarded;
        case AdUnit::MoreGames: return queryForMoreGames;
        case AdUnit::InteractiveIcon: return queryForInteractiveIcons;
    }
    return false;
}

std::vector<std::string> CrossPromoWaterfallSourceConfigNode::GetSupportedAdUnits() const {
    using enum AdUnit;
    std::vector<std::string> names;
    // MoreGames is left out although QueriesFor knows it: it is asked for through its own source,
    // not as part of a queue query. An empty result makes GetQuery give up.
    for (const AdUnit adUnit : {Banner, EmbeddedSquare, Rewarded, Interstitial, InteractiveIcon}) {
        if (QueriesFor(adUnit)) names.push_back(GetAdUnitTypeString(adUnit));
    }
    return names;
}

std::string GetPlatformID() {
    const engine::ApplicationInfo& app = engine::App().info;
    // Emulation is checked first so that it overrides the real installer, and only in debug builds
    // on Android. A release build ignores the setting.
    if (app.isDebugBuild && app.platform == "Android") {
        const auto config = CrossPromoWaterfallSourceConfigNode::Current();
        if (config->emulateTargetStore) return PlatformIdOf(config->emulatedTargetStore);
    }
    if (app.platform == "iPhone" || app.platform == "tvOS") return Ios;
    // Any installer but Amazon's, an empty name included, counts as "android".
    return app.installerName == StorePackage::Amazon ? Amazon : Android;
}

std::vector<std::string> GetSupportedClickTargets() {
    std::vector<std::string> kinds{engine::App().info.platform == "iPhone" ? Ios : Android};
    // The store is added only when it differs from the base platform, which avoids a duplicate. A
    // copy from Amazon gives android, amazon, web; a plain Android copy gives android, web.
    if (const std::string platform = GetPlatformID(); platform != kinds.front()) kinds.push_back(platform);
    kinds.emplace_back("web");
    return kinds;
}

std::string GetVendorBundleId() {
    // A known installer is returned as it is, so an emulated store changes the result only when
    // the installer name is empty.
    if (const std::string& installer = engine::App().info.installerName; !installer.empty()) return installer;
    const std::string platform = GetPlatformID();
    if (platform == Amazon) return StorePackage::Amazon;
    if (platform == Samsung) return StorePackage::Samsung;
    return platform == Ios ? StorePackage::Apple : StorePackage::GooglePlay;
}

// GetQueueForAdUnit compares these names exactly with those in the answer, so a changed spelling
// here means that the unit's queue is no longer found.
std::string GetAdUnitTypeString(AdUnit adUnit) {
    switch (adUnit) {
        case AdUnit::EmbeddedSquare: return "embedded";
        case AdUnit::Banner: return "banner";
        case AdUnit::Interstitial: return "interstitial";
        case AdUnit::Rewarded: return "rewarded";
        case AdUnit::InteractiveIcon: return "interactiveIcons";
        default: return "unknown";
    }
}

// The pointer leads into the response's own list and is good only as long as that response lives
// unchanged.
const CrossPromoQueue* GetQueueForAdUnit(const CrossPromoWaterfallResponse& response, AdUnit adUnit) {
    const auto found =
        std::ranges::find(response.queues, GetAdUnitTypeString(adUnit), &CrossPromoQueue::adUnit);
    return found == response.queues.end() ? nullptr : &*found;
}

Asset CreateFromQueueModel(const QueueAsset& asset) {
    return {.RemoteUri = asset.url, .AssetInfo = asset};
}

const QueueAsset* GetFromAssets(const std::vector<QueueAsset>& assets, std::string_view format) {
    const auto found = std::ranges::find_if(assets, [&](const QueueAsset& asset) {
        return base::EqualsIgnoringCase(asset.adUnitFormat, format);
    });
    return found == assets.end() ? nullptr : &*found;
}

// The copy's own store comes first, then Google Play. A plain Android copy whose targets hold just
// an Amazon page gets nothing, because another store's page is not used as a substitute.
std::optional<StoreTarget> GetAndroidStoreTarget(const CrossPromoClickTarget& targets,
                                                 std::string_view logPrefix) {
    const std::string platform = GetPlatformID();
    if (platform == Amazon && targets.amazonStore)
        return StoreTarget{*targets.amazonStore, StorePackage::Amazon};
    if (platform == Samsung && targets.samsungStore)
        return StoreTarget{*targets.samsungStore, StorePackage::Samsung};
    if (!targets.googlePlay) return std::nullopt;
    if (platform != Android) {
        Log::InfoFormat(
            "{0} Source platform is {1}, but click targets for this platform were not included. Defaulting "
            "to Google Play Store.",
            logPrefix, platform);
    }
    return StoreTarget{*targets.googlePlay, StorePackage::GooglePlay};
}

std::vector<std::string> UrisOf(const std::vector<CrossPromoAnalytics::CrossPromoAnalyticsItem>& items) {
    std::vector<std::string> uris;
    for (const auto& item : items) uris.push_back(item.uri);
    return uris;
}

// An error while reading means no, not a failure of the caller. RequestQueue then leaves the
// cached file as it was.
bool IsWorthKeeping(std::string_view answer, std::string_view member) {
    try {
        return engine::JsonField::Parse(answer, "answer").Has(member);
    } catch (const base::Error&) {
        return false;
    }
}

}  // namespace Quorvel::CrossPromo::WaterfallSource
