/*
 * Sets up what the rest of the program looks up by interface or type: the video decoder, the
 * plugins and the type registry. `RegisterAll` is the one way in, and `Boot` calls it before it
 * prepares the framework or builds the scene. It installs the local plugin implementations first,
 * then passes the `base::Types()` registry to the modules and after them to the services.
 */
#include "app/registrations.h"

#include "engine/video/video_stream.h"
#include "framework/ads/ads.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/ads/user_journey/user_journey_service.h"
#include "framework/cross_promo/cross_promo.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/foundation/foundation.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/service/register_service.h"
#include "framework/services/advertising_id/advertising_id_service.h"
#include "framework/services/analytics/firebase_service.h"
#include "framework/services/attribution/apps_flyer_service.h"
#include "framework/services/business_logic/attribution_logic_service.h"
#include "framework/services/business_logic/business_logic_service.h"
#include "framework/services/consent/consent_service.h"
#include "framework/services/crash_reporting/crashlytics_service.h"
#include "framework/services/in_game_ads/gadsme_service.h"
#include "framework/services/messaging/messaging_service.h"
#include "framework/services/permissions/native_permissions_service.h"
#include "framework/services/remote_config/remote_config_service.h"
#include "framework/services/services.h"
#include "framework/services/social/facebook_service.h"
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"
#include "framework/tester_overlay/launcher/launcher_service.h"
#include "framework/tester_overlay/pages/register_pages.h"
#include "framework/tester_overlay/tester_overlay.h"
#include "framework/tester_overlay/vazezadid_service.h"
#include "game/debug/debug_pages.h"
#include "sdk/plugins.h"
#include "standins/app_store/local_app_store.h"
#include "standins/campaign_server/local_campaign_server.h"
#include "standins/game_analytics/local_game_analytics.h"
#include "standins/game_attribution/local_game_attribution.h"
#include "standins/in_world_ads/local_in_world_ads.h"
#include "standins/mediation/local_mediation.h"
#include "standins/platform_stand_ins.h"
#include "standins/review_flow/local_review_flow.h"
#include "standins/web_view/local_web_views.h"

namespace app {
namespace {

void InstallStandIns() {
    standins::InstallPlatformStandIns();
    // The template argument names the interface, while the object made is the local class:
    // `Install` is told explicitly which plugin the object stands for, and this function keeps no
    // pointer of its own.
    sdk::Install<sdk::IGameAnalytics>(std::make_shared<standins::LocalGameAnalytics>());
    sdk::Install<sdk::IGameAttribution>(std::make_shared<standins::LocalGameAttribution>());
    sdk::Install<sdk::IReviewFlow>(std::make_shared<standins::LocalReviewFlow>());
    sdk::Install<sdk::IInWorldAds>(std::make_shared<standins::LocalInWorldAds>());
    standins::InstallMediationStandIns();
    standins::InstallWebViewStandIns();
    standins::InstallAppStoreStandIn();
    standins::LocalCampaignServer::Install();
}

/// Everything but the services: tester pages, handlers, providers.
void RegisterModules(base::TypeRegistry& registry) {
    // Each call adds to the registry handed in. Advertisements and their mediation, like cross
    // promotion and its providers, are registered by separate calls, so taking one line out does
    // not take out its partner.
    Quorvel::RegisterFoundation(registry);
    Quorvel::VazezaDID::RegisterToolPages(registry);
    game::RegisterDebugPages(registry);
    Quorvel::Advertisements::RegisterAdvertisements(registry);
    Quorvel::Advertisements::RegisterMediation(registry);
    Quorvel::CrossPromo::RegisterCrossPromo(registry);
    Quorvel::CrossPromo::RegisterCrossPromoProviders(registry);
    Quorvel::RegisterPlatformModules(registry);
    Quorvel::VazezaDID::RegisterTesterOverlay(registry);
}

/// Services that do not depend on each other start in this order.
void RegisterServices(base::TypeRegistry& registry) {
    using namespace Quorvel;
    // The order of these lines is behaviour, not layout: `CrossPromoService` starts before
    // `VazezaDIDService` if neither depends on the other, and swapping the lines then swaps their
    // start. Dependencies are not stated here, so a line's place alone does not tell when its
    // service starts.
    RegisterService<CrossPromo::CrossPromoService>(registry);
    RegisterService<VazezaDID::VazezaDIDService>(registry);
    RegisterService<VazezaDID::FpsCounter::FpsCounterService>(registry);
    RegisterService<VazezaDID::Launcher::VazezaDIDLauncherService>(registry);
    RegisterService<Advertisements::AdvertisementsService>(registry);
    RegisterService<BusinessLogic::AttributionLogicService>(registry);
    RegisterService<BusinessLogic::BusinessLogicService>(registry);
    RegisterService<Facebook::FacebookService>(registry);
    RegisterService<Attribution::AppsFlyer::AppsFlyerService>(registry);
    RegisterService<Privacy::ConsentService>(registry);
    RegisterService<Firebase::FirebaseRemoteConfigService>(registry);
    // The Android services are registered without a condition: no platform is checked here.
    RegisterService<Firebase::Android::AndroidFirebaseMessagingService>(registry);
    RegisterService<Metadata::ApplicationMetadataService>(registry);
    RegisterService<Firebase::FirebaseService>(registry);
    RegisterService<Firebase::Android::AndroidFirebaseCrashlyticsService>(registry);
    RegisterService<Native::Permissions::Android::AndroidNativePermissionsService>(registry);
    RegisterService<AdvertisingId::Android::AndroidAdvertisingIdService>(registry);
    RegisterService<Advertisements::UserJourney::LevelPlay::Android::AndroidLevelPlayUserJourneyService>(
        registry);
    RegisterService<Gadsme::GadsmeService>(registry);
    // Comes last, so what it registers follows the services listed above.
    RegisterConfigurableServices(registry);
}

}  // namespace

void RegisterAll() {
    // Hands over the function itself; no video is opened yet.
    engine::SetVideoDecoder(engine::OpenVideoFile);
    InstallStandIns();
    RegisterModules(base::Types());
    RegisterServices(base::Types());
}

}  // namespace app
