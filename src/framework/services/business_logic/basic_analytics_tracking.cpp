/*
 * Turns ad results, clicks and install conversion data into analytics events and user properties.
 * The sinks are looked up once, when the object is made, and may be null, so a sink is checked
 * before anything is sent to it. `SetConfiguration` fills two pairs of switches, and
 * `TrackAdClick` later reads them to choose where a click goes. `eventHistory` gets lines for ad
 * and click events but not for user properties.
 */
#include "framework/services/business_logic/basic_analytics_tracking.h"

#include <cmath>

#include "engine/platform/application.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/logger/log.h"
#include "sdk/device.h"
#include "sdk/plugins.h"

namespace Quorvel::BusinessLogic {
namespace {

bool IsTablet() {
    constexpr double SmallestTabletInches = 7;
    try {
        const sdk::DisplayMetrics metrics = sdk::Get<sdk::IDevice>().GetDisplayMetrics();
        // Pixels divided by dots per inch give each side in inches, and the diagonal decides. A
        // 1080 x 2400 screen at 400 dpi is 2.7 by 6 inches, about 6.6 across, so no tablet; 1600 x
        // 2560 at 320 dpi is 5 by 8, about 9.4, so a tablet.
        const engine::Vec2 inches = engine::Screen().Size() / engine::Vec2(metrics.xdpi, metrics.ydpi);
        return std::hypot(static_cast<double>(inches.x), static_cast<double>(inches.y)) >=
               SmallestTabletInches;
    } catch (const std::exception&) {
        // A device whose metrics can't be read counts as no tablet, so the constructor sends
        // "no_tablet" for it.
        return false;
    }
}

/// Null when the entry is absent or null.
const sdk::Value* FindSet(const sdk::Values& data, std::string_view key) {
    const sdk::Value* value = data.Find(key);
    return value && !sdk::IsNull(*value) ? value : nullptr;
}

}  // namespace

BasicAnalyticsTracking::BasicAnalyticsTracking(const Configuration::BusinessLogicConfigNode& configNode) {
    if (sinks.analytics && !IsTablet()) {
        sinks.analytics->LogEventOnce("no_tablet");
        eventHistory.AddToHistory("firebase: no_tablet");
    }
    SetConfiguration(configNode, nullptr);
}

void BasicAnalyticsTracking::SetConfiguration(const Configuration::BusinessLogicConfigNode& configNode,
                                              const Firebase::RemoteValues* remoteConfig) {
    // A remote value wins in both directions: "true" switches a target on and any other text
    // switches it off. The node's own value counts when the key is absent, there is no table, or
    // importing is off.
    const auto read = [&](std::string_view key, bool configured) {
        return ReadSwitch(configNode.importFirebaseConfig ? remoteConfig : nullptr, key).value_or(configured);
    };
    mediationClicks = {read("MEDIATION_CLICK_FB", configNode.facebookMediationClickedEvents),
                       read("MEDIATION_CLICK_MMP", configNode.mmpMediationClickedEvents)};
    crossPromoClicks = {read("CP_CLICK_FB", configNode.facebookDidurEvuroveroClickedEvents),
                        read("CP_CLICK_MMP", configNode.mmpDidurEvuroveroClickedEvents)};
}

void BasicAnalyticsTracking::ConversionDataReceived(const sdk::Values* conversionData) {
    if (!conversionData) return;
    try {
        if (const sdk::Value* status = FindSet(*conversionData, "af_status")) {
            const auto* statusText = std::get_if<std::string>(status);
            // The catch below takes this, so a status of another type also skips the campaign
            // properties, while an absent status skips only the source.
            if (!statusText) throw base::FormatException("\"af_status\" is not a text.");
            const sdk::Value* mediaSource = FindSet(*conversionData, "media_source");
            // A "Non-organic" status without a media source ends up as "organic" too.
            const std::string source =
                *statusText == "Non-organic" && mediaSource ? sdk::TextOf(*mediaSource) : "organic";
            SetUserProperty("ad_network", source);
            engine::Preferences().SetString(AdSourcePreference, source);
        }
        for (const auto& [key, property] : {std::pair{"campaign", "campaign"}, {"af_ad", "creative"}}) {
            if (const sdk::Value* value = FindSet(*conversionData, key))
                SetUserProperty(property, sdk::TextOf(*value));
        }
    } catch (const std::exception& error) {
        Log::WarningFormat("AppsFlyerProvider :: onConversionDataSuccess :: {0}", error.what());
    }
}

void BasicAnalyticsTracking::ConversionDataFail(const std::string& error) {
    Log::WarningFormat("{0} :: {1} :: Fail to received conversion data with error => {2}",
                       "BasicAnalyticsTracking", "ConversionDataFail", error);
    // Only the user property changes; the stored preference keeps the source of an earlier
    // success.
    SetUserProperty("ad_network", "unknown");
}

void BasicAnalyticsTracking::SetUserProperty(const std::string& name, const std::string& value) const {
    if (sinks.analytics) sinks.analytics->SetUserPropertyString(name, value);
}

void BasicAnalyticsTracking::TrackAdDisplay(const std::string& adType, const std::string& placement) {
    if (!sinks.analytics) return;
    TrackPlacedEvent("ad", adType, placement);
    // A rewarded display sends two events, "ad" and "ad_video", but leaves one history line.
    if (adType == RewardedAdType) sinks.analytics->LogEvent("ad_video", {{"ad_location", placement}});
}

void BasicAnalyticsTracking::TrackAdFill(const std::string& adType) {
    if (!sinks.analytics) return eventHistory.AddToHistory("No firebase service.");
    sinks.analytics->LogEvent("ad_fill", {{"ad_type", adType}});
    eventHistory.AddToHistory("ad_fill: " + adType);
}

void BasicAnalyticsTracking::TrackAdFail(const std::string& adType, const std::string& placement) {
    if (sinks.analytics) TrackPlacedEvent("ad_fail", adType, placement);
}

// Needs a non-null `sinks.analytics`, which both callers check first.
void BasicAnalyticsTracking::TrackPlacedEvent(const std::string& name, const std::string& adType,
                                              const std::string& placement) {
    sinks.analytics->LogEvent(name, {{"ad_type", adType}, {"ad_location", placement}});
    eventHistory.AddToHistory(name + ": " + adType + " - " + placement);
}

void BasicAnalyticsTracking::TrackAdClick(bool isDidurEvurovero) {
    const ClickSwitches switches = isDidurEvurovero ? crossPromoClicks : mediationClicks;
    const std::string name = isDidurEvurovero ? "cp_click" : "mediation_click";
    // The two targets are independent: a click may go to both, one or neither, and the history
    // names only those it was handed to.
    if (switches.facebook && sinks.social) {
        sinks.social->LogEvent(name);
        eventHistory.AddToHistory("facebook: " + name);
    }
    if (switches.mmp && sinks.attribution) {
        sinks.attribution->SendEvent(name);
        eventHistory.AddToHistory("mmp: " + name);
    }
}

}  // namespace Quorvel::BusinessLogic
