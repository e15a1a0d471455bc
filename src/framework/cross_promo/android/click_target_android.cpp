/*
 * Raises the click event, calls the click's tracking addresses, and only then opens a link, a
 * store page or the app. The store address that tracking ends at, if there is one, is handed to
 * the opening step. An exception thrown while opening is logged and turned into a false result.
 */
#include "framework/cross_promo/android/click_target_android.h"

#include "engine/net/url.h"
#include "framework/cross_promo/android/android_store.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace {

/// False lets the next target try.
bool TryOpen(const std::function<void()>& open) {
    try {
        open();
        return true;
    } catch (const std::exception& error) {
        Log::ErrorFormat("[CP] Could not execute target on Android due to exception: {0}",
                         base::Describe(error));
        return false;
    }
}

}  // namespace

base::Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit adUnit, IAdInfo adInfo) {
    co_await ClickTarget::ExecuteClick(adUnit, adInfo);
    // An ad that was already clicked is not tracked again: the empty list makes Track end with an
    // empty string, so OpenApp passes over its tracked store step.
    const std::string storeUrl = co_await Track(adInfo.alreadyClicked ? Urls() : adInfo.Clicks());
    co_return TryOpen([&] { OpenApp(adInfo, storeUrl); });
}

base::Task<bool> ClickTargetAndroid::ExecuteClick(AdUnit adUnit, IAdInfo adInfo, std::string appId,
                                                  Urls trackingEndpoints) {
    co_await ClickTarget::ExecuteClick(adUnit, adInfo);
    const std::string storeUrl = co_await Track(trackingEndpoints);
    co_return TryOpen([&] {
        if (storeUrl.empty()) return AndroidStore::OpenStore(appId, adInfo.vendorBundleId, adInfo.utmSource);
        AndroidStore::OpenDeeplink(adInfo.vendorBundleId, storeUrl, false);
    });
}

bool ClickTargetAndroid::MatchStoreUrl(const std::string& url) const {
    const auto parsed = engine::Url::Parse(url);
    if (!parsed || (parsed->scheme != "https" && parsed->scheme != "http")) return false;
    // The added slash lets a bare "/store" match, while "/storefront" does not.
    return parsed->Host() == AndroidStore::GooglePlayHost && (parsed->path + "/").starts_with("/store/");
}

void ClickTargetAndroid::OpenApp(const IAdInfo& adInfo, const std::string& trackedStoreUrl) {
    // The first choice that applies is the only one tried. If OpenForUser throws for it, the later
    // ones are skipped and TryOpen returns false.
    if (!adInfo.deeplink.empty()) return OpenForUser(adInfo.deeplink);
    if (!adInfo.directClickLink.empty()) return OpenForUser(adInfo.directClickLink);
    // This can only hold an address that MatchStoreUrl has accepted, since Track returns no other.
    if (!trackedStoreUrl.empty())
        return AndroidStore::OpenDeeplink(adInfo.vendorBundleId, trackedStoreUrl, false);
    if (!adInfo.storeUrl.empty()) return OpenForUser(adInfo.storeUrl);
    if (!adInfo.isInstalled)
        return AndroidStore::OpenStore(adInfo.bundleId, adInfo.vendorBundleId, adInfo.utmSource);
    AndroidStore::OpenAppDirectly(adInfo.bundleId);
}

}  // namespace Quorvel::CrossPromo
