/*
 * Supplies the Android side of cross promotion: a filter that tells whether an advertised app is
 * still absent from the device, and the values that replace macros in tracking events. The filter
 * joins the package manager's answer with a list of its own that callers extend through
 * AddToFilter.
 */
#include "framework/cross_promo/android/android_platform.h"

#include "base/text.h"
#include "engine/platform/application.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"
#include "sdk/app_store.h"
#include "sdk/plugins.h"

namespace Quorvel::CrossPromo {

bool AdFilterAndroid::IsTargetAppNotInstalled(const AdFilterArgs& args) {
    try {
        const bool isInstalled = sdk::Get<sdk::IPackageManager>().HasLaunchIntentForPackage(args.bundleId);
        Log::Info([&] {
            return base::Format("AdFilter {0} isInstalled={1}", Json::SerializeToString(args), isInstalled);
        });
        // An app in the extra filter counts as installed, even if the package manager does not
        // find it.
        return !isInstalled && !IsInAdditionalFilter(args);
    } catch (const std::exception& error) {
        Log::WarningFormat(
            "Caught exception in {0} while attempting to check if an app is installed! Exception {1}",
            "AdFilterAndroid", base::Describe(error));
        return true;
    }
}

void AdFilterAndroid::AddToFilter(const AdFilterArgs& args) {
    // The check keeps repeated calls from growing the list.
    if (!IsInAdditionalFilter(args)) additionalFilter.push_back(args);
}

bool AdFilterAndroid::IsInAdditionalFilter(const AdFilterArgs& args) const {
    return std::ranges::find(additionalFilter, args) != additionalFilter.end();
}

std::string TrackingEventsAndroid::SanitizeOS(std::string_view osName) {
    // With no slash, `find` gives `npos`, which is also above 0, and `substr` then keeps the whole
    // name. A slash in first place is left alone, as cutting there would leave nothing.
    // "AndroidOS13/x" becomes "AndroidOS13" and then "13".
    if (const auto slash = osName.find('/'); slash > 0) osName = osName.substr(0, slash);
    return base::ReplaceAll(osName, "AndroidOS", "");
}

TrackingEvents::TextMap TrackingEventsAndroid::BuildReplaceMap() const {
    const auto* service = CrossPromoService::Find();
    // Starts from the base class's map, so the common macros remain available.
    TextMap macros = TrackingEvents::BuildReplaceMap();
    // Before the service exists, the macro still gets a value, the zero identifier.
    macros.Set(GaidKey, service ? service->CachedAdvertisingId() : ZeroAdvertisingId);
    macros.Set("{OS_VERSION}", SanitizeOS(engine::App().info.operatingSystem));
    return macros;
}

}  // namespace Quorvel::CrossPromo
