/*
 * Sends the game's events to the analytics SDK and connects the attribution SDK. `Initialize`
 * passes the consent to both; the report functions check neither consent nor initialization and
 * leave it to the SDK's submission switch. `lastConsent` links the two sides: a change reaches
 * analytics at once and is read again at each attribution connect.
 */
#include "game/analytics/analytics_manager.h"

#include "base/log.h"
#include "engine/platform/application.h"
#include "sdk/game_analytics.h"
#include "sdk/game_attribution.h"
#include "sdk/plugins.h"

namespace game {

namespace {

/// Beyond this a counted event is only sent without its number, which keeps the set of names small.
constexpr int MaxNumber = 30;

enum class Progression { No, Start };

sdk::IGameAnalytics& Sdk() {
    return sdk::Get<sdk::IGameAnalytics>();
}

void ReportCounted(const std::string& prefix, int number, Progression progression = Progression::No) {
    // Up to the limit both the numbered and the bare name are sent, so the bare one counts every
    // report. Day 30 sends "DAY_30" and "DAY_", day 31 only "DAY_". A progression event is tied to
    // a number and ends at the limit too.
    if (number <= MaxNumber) {
        const std::string name = prefix + std::to_string(number);
        Sdk().SendDesignEvent(name);
        if (progression == Progression::Start)
            Sdk().SendProgressionEvent(sdk::ProgressionStatus::Start, name);
    }
    Sdk().SendDesignEvent(prefix);
}

}  // namespace

void AnalyticsManager::Initialize(bool consent) {
    initialized = true;
    // Has to be set before `AttributionConnect`, which chooses between opting in and out by it.
    lastConsent = consent;
    Sdk().Initialize();
    Sdk().SetEventSubmission(consent);
    AttributionConnect();
}

void AnalyticsManager::OnConsentsUpdate(bool consent) {
    base::LogInfo("Consent changed {0}", consent);
    // The exchange stores the new value and yields the old one, so the SDK is called only on a
    // real change.
    if (std::exchange(lastConsent, consent) != consent) Sdk().SetEventSubmission(consent);
}

void AnalyticsManager::OnPause(bool paused) {
    // Each return to the foreground connects again, but not before `Initialize` has supplied the
    // consent.
    if (!paused && initialized) AttributionConnect();
}

void AnalyticsManager::AttributionConnect() {
    if (!needAttribution) return;
    using Store = sdk::IGameAttribution::AppStore;
    const bool iPhone = engine::App().info.platform == "IPhonePlayer";
    auto& attribution =
        sdk::Get<sdk::IGameAttribution>().GetInstance(iPhone ? iPhoneAttributionKey : attributionKey);
    // Consent, store and the excluded parameter are all set before `Connect`, so that they already
    // apply to this connection.
    if (lastConsent) {
        attribution.OptIn();
    } else {
        attribution.OptOut();
    }
    attribution.SetAppStore(iPhone ? Store::Other : Store::GooglePlay);
    attribution.OptOutOfParameter("imei");
    attribution.Connect();
}

void AnalyticsManager::ReportDayStart(int day) {
    ReportCounted("DAY_", day);
}

void AnalyticsManager::ReportTutorial(int step) {
    Sdk().SendDesignEvent(base::Format("TUTORIAL_{0}", step));
}

void AnalyticsManager::ReportCheckout(int count) {
    ReportCounted("CHECKOUT_", count, Progression::Start);
}

void AnalyticsManager::ReportProductOrder(int count) {
    ReportCounted("PRODUCT_ORDER_", count);
}

void AnalyticsManager::ReportFurnitureOrder(int count) {
    ReportCounted("FURNITURE_ORDER_", count);
}

void AnalyticsManager::ReportRewardedStarted(RewardedType type) {
    Sdk().SendDesignEvent(base::Format("REWARDED_{0}", type));
}

}  // namespace game
