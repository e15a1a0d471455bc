/*
 * Turns each ad impression into an analytics event, an attribution report and an addition to the
 * lifetime revenue. `TrackAdImpression` reports to attribution on the calling thread but moves the
 * revenue and analytics work to the main thread. There `AddRevenue` raises the total, lets three
 * calculators announce crossed thresholds and checks the dynamic threshold. `SetConfiguration`
 * decides which install sources may send threshold events and whether the dynamic events are on.
 */
#include "framework/services/business_logic/ad_impression_tracking.h"

#include "base/numbers.h"
#include "engine/storage/preferences.h"
#include "framework/foundation/json/scalars.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel::BusinessLogic {
namespace {

using Attribution::AdRevenueMediation;
using Firebase::RemoteValues;

// `NameOf` writes these names into impression records and `MediationNamed` recognises them again,
// so both must use the same constants.
constexpr const char* LevelPlayName = "LevelPlay";
constexpr const char* MaxName = "AlMAX";
constexpr const char* Currency = "USD";

AdRevenueMediation MediationNamed(std::string_view name) {
    if (name == LevelPlayName) return AdRevenueMediation::EngineLevelPlay;
    // A name that isn't recognised counts as `Custom`, so the report is still sent instead of
    // being dropped as `Other` would be.
    return name == MaxName ? AdRevenueMediation::AppLovinMax : AdRevenueMediation::Custom;
}

// Mediations without a name of their own, such as `Direct`, become "Custom" and are read back as
// `Custom`.
const char* NameOf(AdRevenueMediation mediation) {
    if (mediation == AdRevenueMediation::EngineLevelPlay) return LevelPlayName;
    return mediation == AdRevenueMediation::AppLovinMax ? MaxName : "Custom";
}

// The publisher's dashboards depend on these names and values, odd as some look.
sdk::Values AnalyticsParameters(const Advertisements::IAdImpressionInfo& impression) {
    return {{"ad_platform", impression.Mediation() == LevelPlayName ? "ironSource" : "appLovinMAX"},
            {"ad_source", impression.AdNetwork()},
            {"ad_format", impression.AdFormat()},
            {"ad_unit_name", impression.Placement()},
            {"currency", Currency},
            {"value", impression.Revenue()}};
}

std::string RevenueOver(float threshold) {
    return "ad_revenue_over_" + base::NumberText(threshold);
}

/// Event names may hold no full stop.
std::string AsEventName(std::string_view text) {
    // "ad_revenue_over_0.5" becomes "ad_revenue_over_0_5".
    return base::ReplaceAll(text, ".", "_");
}

// Reads a comma-separated list: "a, b,,a" gives the set {a, b}. Null values or a missing key give
// an empty set, which as a white list lets every source through that isn't blacklisted.
std::set<std::string> ReadSet(const RemoteValues* config, std::string_view key) {
    std::set<std::string> members;
    const std::string* list = config ? config->Find(key) : nullptr;
    if (!list) return members;
    for (const std::string& piece : base::Split(*list, ',')) {
        if (!piece.empty()) members.emplace(base::Trim(piece));
    }
    return members;
}

}  // namespace

Advertisements::AdImpressionInfo CustomAdImpressionInfo(AdRevenueMediation mediation, std::string placement,
                                                        double revenue, std::string adNetwork,
                                                        std::string adFormat, std::string adUnitId) {
    return {NameOf(mediation),    std::move(placement), revenue,
            std::move(adNetwork), std::move(adFormat),  std::move(adUnitId)};
}

AdImpressionTracking::AdImpressionTracking(std::shared_ptr<Configuration::BusinessLogicConfigNode> section)
    : configNode(std::move(section)) {}

void AdImpressionTracking::TrackAdImpression(const Advertisements::IAdImpressionInfo& impressionData) {
    const double revenue = impressionData.Revenue();
    // The revenue and the parameters are copied here, because the caller's record may be gone by
    // the time the main thread runs this.
    Utility::ThreadUtility::ExecuteOnMainThread(
        [this, life = Life(), revenue, parameters = AnalyticsParameters(impressionData)] {
            // The tracker may have been destroyed in the meantime, so this check must come before
            // any member is touched.
            if (!life.IsAlive()) return;
            AddRevenue(revenue);
            if (sinks.analytics) sinks.analytics->LogEvent("ad_impression", parameters);
        });

    const AdRevenueMediation mediation = MediationNamed(impressionData.Mediation());
    if (sinks.attribution) {
        sinks.attribution->LogAdRevenue(impressionData.AdNetwork(), mediation, revenue, Currency,
                                        {{"ad_unit", impressionData.AdFormat()}});
    }
    // With neither service there was nothing to report, so no history is written. The revenue is
    // counted all the same.
    if (!sinks.analytics && !sinks.attribution) return;
    eventHistory.AddToHistory(base::Format("ad impression :{0} revenue {1} ({2}/{3}) ",
                                           impressionData.AdFormat(), revenue, mediation,
                                           impressionData.AdNetwork()));
}

void AdImpressionTracking::AddRevenue(double revenue) {
    // The calculators and the dynamic check all read this total, so it has to grow before they
    // run.
    lifetimeRevenue.Increase(revenue);
    analyticsThresholds.CalculateThreshold([this](float threshold) { SendAnalyticsThreshold(threshold); });
    attributionThresholds.CalculateThreshold(
        [this](float threshold) { SendAttributionThreshold(threshold); });
    socialThresholds.CalculateThreshold([this](float threshold) { SendSocialThreshold(threshold); });
    CheckDynamicRevenue();
}

void AdImpressionTracking::SendAnalyticsThreshold(float threshold) {
    if (!sinks.analytics) return;
    eventHistory.AddToHistory("firebase: " + RevenueOver(threshold));
    // Logged once per installation, so a threshold that is announced again doesn't repeat the
    // event.
    sinks.analytics->LogEventOnce(AsEventName(RevenueOver(threshold)));
}

void AdImpressionTracking::SendAttributionThreshold(float threshold) {
    // The event name has its full stops replaced, while the history keeps the readable number.
    if (IsMmpWhitelisted()) SendToAttribution(AsEventName(RevenueOver(threshold)), RevenueOver(threshold));
}

void AdImpressionTracking::SendSocialThreshold(float threshold) {
    // Always two decimals: a threshold of 0.5 gives "ad_revenue_0.50_usd" and is sent as
    // "ad_revenue_0_50_usd".
    if (IsFbWhitelisted()) SendToSocial(AsEventName(base::Format("ad_revenue_{0:0.00}_usd", threshold)));
}

void AdImpressionTracking::CheckDynamicRevenue() {
    if (dynamicAdRevenueReached || !(dynamicAdRevenueFacebook || dynamicAdRevenueMmp)) return;
    if (lifetimeRevenue.Revenue() < dynamicAdRevenueThreshold) return;
    dynamicAdRevenueReached = true;
    if (dynamicAdRevenueFacebook) SendToSocial("ad_revenue_dynamic_fb");
    if (dynamicAdRevenueMmp) SendToAttribution("ad_revenue_dynamic_mmp", "ad_revenue_dynamic_mmp");
}

void AdImpressionTracking::SendToAttribution(const std::string& name, const std::string& historyText) {
    if (!sinks.attribution) return;
    sinks.attribution->SendEvent(name);
    eventHistory.AddToHistory(historyText);
}

void AdImpressionTracking::SendToSocial(const std::string& name) {
    if (!sinks.social) return;
    sinks.social->LogEvent(name);
    eventHistory.AddToHistory(name);
}

void AdImpressionTracking::SetConfiguration(const Configuration::BusinessLogicConfigNode& section,
                                            const RemoteValues* config) {
    // Without the import, the section's two switches apply, and the source lists and the dynamic
    // threshold stay as they are.
    if (!section.importFirebaseConfig) {
        dynamicAdRevenueFacebook = section.useDynamicRevenueFb;
        dynamicAdRevenueMmp = section.useDynamicRevenueMmp;
        return;
    }
    // Both lists are replaced as a whole, so null remote values clear them and admit every source.
    facebookSources = {ReadSet(config, "FB_REVENUE_WHITELIST"), ReadSet(config, "FB_REVENUE_BLACKLIST")};
    mmpSources = {ReadSet(config, "AF_REVENUE_WHITELIST"), ReadSet(config, "AF_REVENUE_BLACKLIST")};
    if (config) ImportDynamicSettings(*config);
    // A remote value can only switch these events on; a false or missing one changes nothing.
    if (ReadSwitch(config, "AF_TRACKING_IMPRESSION").value_or(false))
        attributionThresholds.SetEventsEnabled(true);
}

void AdImpressionTracking::ImportDynamicSettings(const RemoteValues& config) {
    // `|=` lets remote values turn a switch on but never off again.
    dynamicAdRevenueFacebook |= ReadSwitch(&config, "AD_REVENUE_DYNAMIC_FB").value_or(false);
    dynamicAdRevenueMmp |= ReadSwitch(&config, "AD_REVENUE_DYNAMIC_MMP").value_or(false);
    if (!dynamicAdRevenueFacebook && !dynamicAdRevenueMmp) return;
    if (const std::string* level = config.Find("AD_REVENUE_DYNAMIC_THRESHOLD")) {
        // Text that isn't a number falls back to the default of 0.05, while a missing key keeps
        // the current threshold.
        dynamicAdRevenueThreshold =
            Serialization::Json::ParseAnyNumber(*level).value_or(DefaultDynamicThreshold);
    }
    // Revenue earned before the import must not trigger the events. A total of 0.30 against a
    // threshold of 0.20 counts as already reached and sends nothing; against 0.50 the events are
    // still to come.
    dynamicAdRevenueReached = lifetimeRevenue.Revenue() >= dynamicAdRevenueThreshold;
}

// The black list wins over the white list. An installation without a stored source is treated as
// "unknown", so a white list that lacks that word rejects it. The source is read at each call, so
// a change counts from the next event on.
bool AdImpressionTracking::SourceFilter::Admits(const char* operation) const {
    const std::string source = engine::Preferences().GetString(AdSourcePreference, "unknown");
    const bool admitted = !blacklist.contains(source) && (whitelist.empty() || whitelist.contains(source));
    Log::InfoFormat("{0} :: {1} :: source=>{2} :: isWhitelisted=>{3}", "AdImpressionTracking", operation,
                    source, admitted);
    return admitted;
}

}  // namespace Quorvel::BusinessLogic
