#include "framework/services/services_test.h"

#include "engine/storage/files.h"
#include "framework/foundation/json/json.h"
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
#include "framework/services/remote_config/engine_host_handler.h"
#include "framework/services/remote_config/remote_config_service.h"
#include "framework/services/services.h"
#include "framework/services/social/facebook_service.h"
#include "standins/in_world_ads/local_in_world_ads.h"
#include "standins/platform_stand_ins.h"
#include "standins/settings.h"

namespace tests {

using namespace Quorvel;

void ServicesTest::Register(base::TypeRegistry& registry) {
    standins::InstallPlatformStandIns();
    sdk::Install<sdk::IInWorldAds>(std::make_shared<standins::LocalInWorldAds>());
    RegisterPlatformModules(registry);
    if (beforeStart) beforeStart();
    RegisterService<BusinessLogic::AttributionLogicService>(registry);
    RegisterService<BusinessLogic::BusinessLogicService>(registry);
    RegisterService<Facebook::FacebookService>(registry);
    RegisterService<Attribution::AppsFlyer::AppsFlyerService>(registry);
    RegisterService<Privacy::ConsentService>(registry);
    RegisterService<Firebase::FirebaseRemoteConfigService>(registry);
    RegisterService<Firebase::Android::AndroidFirebaseMessagingService>(registry);
    RegisterService<Metadata::ApplicationMetadataService>(registry);
    RegisterService<Firebase::FirebaseService>(registry);
    RegisterService<Firebase::Android::AndroidFirebaseCrashlyticsService>(registry);
    RegisterService<Native::Permissions::Android::AndroidNativePermissionsService>(registry);
    RegisterService<AdvertisingId::Android::AndroidAdvertisingIdService>(registry);
    RegisterService<Gadsme::GadsmeService>(registry);
    Firebase::RemoteConfigEngineHostHandler::CreateRemoteConfigEngineHost();
}

void ServicesTest::SetStandIns(const std::string& json) {
    // Consent is the base and the test's JSON is laid over it, so a test can override the answer
    // by naming it. The file is written as a whole: values from an earlier call are lost unless
    // they are given again.
    const auto file = Json::GetPropertyTreeFromJson(R"({"consent": {"answer": "AcceptAll"}})");
    file->Update(*Json::GetPropertyTreeFromJson(json));
    engine::WriteFileDurably(settings.paths.data + "/" + standins::SettingsFile,
                             Json::GetJsonFromPropertyTree(*file));
}

void ServicesTest::SetValues(const std::string& members) {
    // Takes bare members without outer braces, such as "A": "1", and closes the three objects
    // opened in the prefix.
    SetStandIns(R"({"remoteConfig": {"values": {)" + members + "}}}");
}

void ServicesTest::Start() {
    Boot();
    Settle();
}

void ServicesTest::Restart() {
    // The fixture lives on, so changes made with Configure also apply to the new runtime.
    Relaunch();
    Settle();
}

void ServicesTest::Reinitialize() {
    // Initialize is passed as the callback of Deinitialize, so the new start is left to the
    // shutdown to trigger.
    Core::Deinitialize([] { Core::Initialize(); });
    Settle();
    // A failed ASSERT leaves only this method; the calling test carries on.
    ASSERT_TRUE(Core::IsInitialized());
}

void ServicesTest::ChangeConsent(ConsentAnswer answer) {
    ConsentPlugin().answer = answer;
    Consents().OpenConsentManagementAsync();
    Settle();
}

Lines ServicesTest::Calls(const standins::CallRecord& record, std::string_view prefix) {
    Lines lines;
    for (const std::string& call : record.Calls()) {
        // Matches at the start of a call only and keeps the recorded order. With the empty default
        // prefix the calls come back whole.
        if (call.starts_with(prefix)) lines.push_back(call.substr(prefix.size()));
    }
    return lines;
}

}  // namespace tests
