#include "standins/platform_stand_ins.h"

#include "sdk/plugins.h"
#include "standins/advertising_id/local_advertising_id.h"
#include "standins/analytics/local_analytics.h"
#include "standins/attribution/local_attribution.h"
#include "standins/consent/local_consent_platform.h"
#include "standins/crash_reports/local_crash_reports.h"
#include "standins/device/local_device.h"
#include "standins/messaging/local_push_messaging.h"
#include "standins/remote_config/local_remote_config.h"
#include "standins/social/local_social.h"

namespace standins {

void InstallPlatformStandIns() {
    // One object serves both interfaces, so device calls and permission requests share the same
    // state. Two separate objects would split it.
    const auto device = std::make_shared<LocalDevice>();
    sdk::Install<sdk::IDevice>(device);
    sdk::Install<sdk::IPermissionRequester>(device);
    // Answers of one frame come in this order, and attribution wants the analytics id before consent is
    // known.
    sdk::Install<sdk::IAnalyticsPlugin>(std::make_shared<LocalAnalytics>());
    sdk::Install<sdk::IConsentPlatform>(std::make_shared<LocalConsentPlatform>());
    sdk::Install<sdk::IAdvertisingIdPlugin>(std::make_shared<LocalAdvertisingId>());
    sdk::Install<sdk::ICrashReports>(std::make_shared<LocalCrashReports>());
    sdk::Install<sdk::IPushMessaging>(std::make_shared<LocalPushMessaging>());
    sdk::Install<sdk::IRemoteConfigPlugin>(std::make_shared<LocalRemoteConfig>());
    // Attribution stays behind analytics and consent, because its answers build on theirs within a
    // frame.
    sdk::Install<sdk::IAttributionSdk>(std::make_shared<LocalAttribution>());
    sdk::Install<sdk::social::ISocialSdk>(std::make_shared<LocalSocial>());
}

}  // namespace standins
