/*
 * Turns a bundle id and a store's package name into a store link and hands links, deeplinks and
 * direct launches to the store plugin. OpenStore and OpenDeeplink first check the platform and end
 * with a warning anywhere but on Android. GetStoreLink makes no such check and can be used on any
 * platform.
 */
#include "framework/cross_promo/android/android_store.h"

#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/model/campaign.h"
#include "framework/foundation/logger/log.h"
#include "sdk/app_store.h"
#include "sdk/plugins.h"

namespace Quorvel::CrossPromo::AndroidStore {
namespace {

bool HasNativeStore() {
    const std::string& platform = engine::App().info.platform;
    if (platform == "Android") return true;
    Log::WarningFormat(
        "[CP] On Android platform native store would be opened. Not supported here. Platform: {0}", platform);
    return false;
}

// Each result ends exactly where the bundle id is to be appended.
std::string LinkStart(const std::string& vendorBundleId) {
    if (vendorBundleId == StorePackage::Amazon)
        return base::Format("https://{0}/gp/mas/dl/android?p=", AmazonHost);
    if (vendorBundleId == StorePackage::GooglePlay)
        return base::Format("https://{0}/store/apps/details?id=", GooglePlayHost);
    if (vendorBundleId == StorePackage::Samsung) return std::string(SamsungProductPage);
    throw base::ArgumentException("Store no supported! Vendor bundle id: " + vendorBundleId + ".");
}

}  // namespace

std::string GetStoreLink(const std::string& bundleId, const std::string& vendorBundleId,
                         const std::string& utmSource) {
    // An empty source drops the whole parameter. For Google Play, "com.a.b" with the source
    // "promo" ends in "details?id=com.a.b&utm_source=promo".
    return LinkStart(vendorBundleId) + engine::EscapeUrlText(bundleId) +
           (utmSource.empty() ? "" : "&utm_source=" + utmSource);
}

void OpenStore(const std::string& bundleId, const std::string& vendorBundleId, const std::string& utmSource) {
    Log::InfoFormat("[CP] Opening using store details {0}", bundleId);
    // The link is built only after the platform check, so an unknown store throws on Android but
    // elsewhere gives just the warning.
    if (HasNativeStore())
        sdk::Get<sdk::IStore>().Open(vendorBundleId, GetStoreLink(bundleId, vendorBundleId, utmSource));
}

void OpenDeeplink(const std::string& vendorBundleId, const std::string& deeplink, bool overlayMode) {
    Log::InfoFormat("[CP] Opening using deeplink {0}", deeplink);
    if (!HasNativeStore()) return;
    // The last argument identifies the running app, not the one being opened.
    sdk::Get<sdk::IStore>().OpenDeeplinkWithIntent(vendorBundleId, deeplink, overlayMode,
                                                   engine::App().info.identifier);
}

void OpenAppDirectly(const std::string& bundleId) {
    // Makes no platform check of its own and passes the call to the plugin wherever it runs.
    sdk::Get<sdk::IStore>().OpenAppDirectly(bundleId);
}

}  // namespace Quorvel::CrossPromo::AndroidStore
