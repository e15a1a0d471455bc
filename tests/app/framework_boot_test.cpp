/*
 * Boots the app in the test process and checks its services from two sides. One test goes through
 * a whole life cycle of boot, shutdown and second start, and counts the scene's event systems
 * before and after the restart. The other asks the planner for the start order that the current
 * configuration gives and compares it with a fixed list. Both call Boot first, since they use the
 * core and its configuration right after it.
 */
#include <algorithm>

#include "app/boot.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/modal.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/config/config_tools.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/core/start_order.h"
#include "support/engine_test.h"

namespace app {
namespace {

using FrameworkBootTest = tests::EngineTest;

/// A modal screen brings an event system of its own, which does not count.
auto EventSystemCount() {
    return std::ranges::count_if(engine::Scene::Current().FindAll<engine::EventSystem>(),
                                 [](const engine::Ref<engine::EventSystem>& events) {
                                     return !events->GetNode().Get<engine::Modal>();
                                 });
}

TEST_F(FrameworkBootTest, TheShippedConfigurationStartsEveryServiceAndStartsThemAgain) {
    Boot();
    EXPECT_TRUE(Quorvel::Config::ConfigTools::IsConfigFileUnchanged());
    EXPECT_EQ(EventSystemCount(), 1) << "The scene's start hooks need one.";
    ASSERT_TRUE(RunUntil(Core::IsInitialized, 5));
    RunFrames(10);

    bool restarted = false;
    // The second start is requested from the shutdown's callback, so it waits until the shutdown
    // reports back. The flag takes that start's result: a failed start leaves it false, and the
    // wait below runs out and fails the test.
    Core::Deinitialize([&] { Core::Initialize([&](bool succeeded) { restarted = succeeded; }); });
    ASSERT_TRUE(RunUntil([&] { return restarted; }, 5));
    RunFrames(10);
    EXPECT_EQ(EventSystemCount(), 1);
}

// The tester overlay's services may come in between; the order of these must hold all the same.
TEST_F(FrameworkBootTest, EveryRegisteredServiceIsPlannedAfterWhatItNeeds) {
    Boot();
    std::vector<std::string> planned;
    for (const auto& service : Quorvel::Initialization::PlanStartOrder(Core::Config()).services) {
        planned.push_back(service.implementation.name);
    }
    const std::vector<std::string> expected = {
        "Quorvel.Privacy.ConsentService",
        "Quorvel.Metadata.ApplicationMetadataService",
        "Quorvel.FilteredLoggerConfigurator.LoggerConfiguratorService",
        "Quorvel.ActivityService",
        "Quorvel.Engine.EngineHostService",
        "Quorvel.Input.InputService",
        "Quorvel.Assets.AssetsService",
        "Quorvel.AdvertisingId.Android.AndroidAdvertisingIdService",
        "Quorvel.CrossPromo.CrossPromoService",
        "Quorvel.Firebase.FirebaseService",
        "Quorvel.Firebase.Android.AndroidFirebaseMessagingService",
        "Quorvel.Attribution.AppsFlyer.AppsFlyerService",
        "Quorvel.Advertisements.UserJourney.LevelPlay.Android.AndroidLevelPlayUserJourneyService",
        "Quorvel.Advertisements.AdvertisementsService",
        "Quorvel.BusinessLogic.AttributionLogicService",
        "Quorvel.Facebook.FacebookService",
        "Quorvel.Firebase.FirebaseRemoteConfigService",
        "Quorvel.BusinessLogic.BusinessLogicService",
        "Quorvel.Firebase.Android.AndroidFirebaseCrashlyticsService",
        "Quorvel.Native.Permissions.Android.AndroidNativePermissionsService",
        "Quorvel.Gadsme.GadsmeService",
    };
    std::vector<std::string> kept;
    // Filtering keeps the planned order and drops unlisted names: a plan of A, X, B becomes A, B
    // and matches a list of A, B, while B, A does not. A listed service that is missing or planned
    // twice fails too.
    std::ranges::copy_if(planned, std::back_inserter(kept),
                         [&](const std::string& name) { return std::ranges::count(expected, name) > 0; });
    EXPECT_EQ(kept, expected) << "Planned: " << testing::PrintToString(planned);
}

}  // namespace
}  // namespace app
