#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "game/ads/gadsme_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/screens/screens_test.h"
#include "standins/game_analytics/local_game_analytics.h"
#include "standins/game_attribution/local_game_attribution.h"
#include "standins/in_world_ads/local_in_world_ads.h"

namespace tests {
namespace {

using namespace game;
using engine::Vec3;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::deque<std::string> Take(standins::CallRecord& record) {
    return record.Take();
}

class AnalyticsTest : public ScreensTest {
protected:
    static auto Events() {
        return Take(StandInFor<standins::LocalGameAnalytics, sdk::IGameAnalytics>().record);
    }
    static auto& Attribution() { return StandInFor<standins::LocalGameAttribution, sdk::IGameAttribution>(); }
    static AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }
};

TEST_F(AnalyticsTest, NumbersEventsUpToThirty) {
    Start();
    Analytics().OnConsentsUpdate(true);
    // Called only to throw away what starting up and giving consent recorded; `ElementsAre` below
    // accepts no extra entries.
    Events();
    AnalyticsManager::ReportDayStart(30);
    AnalyticsManager::ReportDayStart(31);
    AnalyticsManager::ReportTutorial(31);
    AnalyticsManager::ReportCheckout(2);
    AnalyticsManager::ReportRewardedStarted(RewardedType::SPEED_UP_DEILIVERY);
    // Day 30 gives a numbered event and a plain one, while day 31 gives only the plain `DAY_`. The
    // tutorial keeps its number at 31 and has no plain event. A checkout sends three entries, with
    // the progression between the two design events.
    EXPECT_THAT(Events(), ElementsAre("Design DAY_30", "Design DAY_", "Design DAY_", "Design TUTORIAL_31",
                                      "Design CHECKOUT_2", "Progression Start CHECKOUT_2", "Design CHECKOUT_",
                                      "Design REWARDED_SPEED_UP_DEILIVERY"));
}

TEST_F(AnalyticsTest, WithdrawnConsentStopsEventsAtOnceAndAttributionAtTheNextReturn) {
    Start();
    Analytics().OnConsentsUpdate(true);
    Events();
    Take(Attribution().record);

    Analytics().OnConsentsUpdate(false);
    // Repeating the refusal must add nothing: a single "Submission off" is expected for both
    // calls.
    Analytics().OnConsentsUpdate(false);
    AnalyticsManager::ReportDayStart(1);
    EXPECT_THAT(Events(), ElementsAre("Submission off"));
    EXPECT_THAT(Take(Attribution().record), IsEmpty());

    // Attribution reacts when the game regains focus, so the loss of focus is needed to make the
    // return happen. The opt-out has to be recorded before the connection.
    engine::App().SetFocused(false);
    engine::App().SetFocused(true);
    EXPECT_THAT(Take(Attribution().record), ElementsAre("OptOut", "AppStore 1", "OptOutOf imei", "Connect"));
    EXPECT_TRUE(Attribution().HasKey(Analytics().attributionKey));
}

class InWorldAdsTest : public ScreensTest {
protected:
    static GadsmeManager& Manager() { return *GadsmeManager::Instance(); }
    static auto Calls() { return Take(StandInFor<standins::LocalInWorldAds, sdk::IInWorldAds>().record); }

    /// Looks at the first ad from a place given in the ad's own space.
    void LookFrom(Vec3 offset) {
        const engine::Node& ad = Manager().ads.front()->GetNode();
        engine::Node& eye = engine::CreateNode("Eye");
        // The offset is turned into world space, so a negative z means in front of the ad
        // whichever way it faces. Each call makes a new camera and hands it to the manager in
        // place of the last.
        eye.SetPosition(ad.ToWorld(offset));
        eye.LookAt(ad.Position());
        Manager().OnCameraChange(eye.Add<engine::Camera>());
    }

    bool TapClicksTheAd() {
        // `LookFrom` aims the camera at the ad, so the middle of the screen is where the ad is.
        // Taking the calls afterwards empties the record, and a later tap cannot be credited with
        // this click.
        Player().Tap(engine::Screen().Size() / 2.f);
        const auto calls = Calls();
        return std::count(calls.begin(), calls.end(), "Click billboard_1") > 0;
    }
};

TEST_F(InWorldAdsTest, OnlyATapFromNearAndInFrontWithNothingBetweenClicks) {
    Start();
    LookFrom({0, 0, -Manager().maxDistanceToClickAd - 0.1f});
    EXPECT_FALSE(TapClicksTheAd()) << "too far";
    // Four to the side and two in front is about 63 degrees off the ad's straight-on direction.
    LookFrom({4, 0, -2});
    EXPECT_FALSE(TapClicksTheAd()) << "too oblique";
    LookFrom({0, 0, -4});
    EXPECT_TRUE(TapClicksTheAd());

    // The wall is a child of the ad at z -2, halfway between it and the eye at -4, so it stands in
    // the line of sight.
    engine::Node& wall = Manager().ads.front()->GetNode().AddChild("Wall", {0, 0, -2});
    wall.Add<engine::BoxCollider>(Vec3(1));
    EXPECT_FALSE(TapClicksTheAd()) << "behind a wall";
    // Adding the wall's layer to the mask lets the tap through again, although the wall has not
    // moved. It also means that only the dialog can stop the last tap.
    Manager().layerMask |= engine::MaskOf(wall.Layer());
    EXPECT_TRUE(TapClicksTheAd());

    Ui().ShowSettings();
    EXPECT_FALSE(TapClicksTheAd()) << "behind a dialog";
}

TEST_F(InWorldAdsTest, AnAdCountsAsSeenOnlyWhileTheSystemIsOn) {
    Start();
    LookFrom({0, 0, -4});
    Manager().DebugTurnOff();
    Player().Wait(3);
    EXPECT_THAT(Calls(), Not(Contains("Impression billboard_1")));
    Manager().DebugTurnOn();
    // The camera is handed over again after switching on, before the time in view is counted.
    LookFrom({0, 0, -4});
    Player().Wait(6);
    // Six seconds in view must give one impression, not one for each stretch of time.
    EXPECT_THAT(Calls(), Contains("Impression billboard_1").Times(1));
}

}  // namespace
}  // namespace tests
