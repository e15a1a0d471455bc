#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "framework/services/permissions/native_permissions_service.h"
#include "framework/services/remote_config/remote_config_service_interface.h"
#include "framework/services/services_test.h"

namespace tests {
namespace {

using namespace Quorvel;

using OtherThreadsTest = ServicesTest;

TEST_F(OtherThreadsTest, EveryPluginMayAnswerOnAThreadOfItsOwn) {
    SetStandIns(R"({"consent": {"otherThread": true}, "advertisingId": {"otherThread": true},
                    "analytics": {"otherThread": true}, "remoteConfig": {"otherThread": true},
                    "device": {"otherThread": true}})");
    for (const std::string waits : {"false", "true"}) {
        Configure(R"({"servicesFacade": {"waitForRemoteConfig": )" + waits + "}}");
        Relaunch();
        ASSERT_TRUE(WaitUntil(Core::IsInitialized));

        auto& permissions = Get<Native::Permissions::INativePermissionsService>();
        // Shared and captured by value, because the subscription has no owner that would end it
        // with this pass; atomic, because the answer may come from another thread.
        const auto answered = std::make_shared<std::atomic<bool>>();
        permissions.PermissionRequestCompleted.Subscribe(nullptr,
                                                         [answered](const auto&) { *answered = true; });
        permissions.RequestRuntimePermission("camera");
        // Asks for all the conditions together, as the order in which the plug-ins answer is not
        // fixed.
        EXPECT_TRUE(WaitUntil([&] {
            const auto& remote = Get<Firebase::IFirebaseRemoteConfigService>();
            return *answered && remote.IsRemoteConfigInitialized() && remote.IsRemoteConfigLoaded() &&
                   !Get<Firebase::IFirebaseService>().AppInstanceId().empty() &&
                   Get<Attribution::IAttributionService>().IsAttributionProviderStarted();
        }));
    }
}

}  // namespace
}  // namespace tests
