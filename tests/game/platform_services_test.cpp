#include <gmock/gmock.h>

#include "driver/chores_screens.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "framework/foundation/core/core.h"
#include "game/ads/ads_plugin_manager.h"
#include "game/ads/rewarded_type.h"
#include "game/manager/game_manager.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/main_ui_manager.h"
#include "game/support/game_test.h"
#include "sdk/plugins.h"
#include "standins/game_analytics/local_game_analytics.h"
#include "standins/settings.h"

namespace game {
namespace {

class PlatformServicesTest : public tests::GameTest {
protected:
    // Later matches overwrite earlier ones, so the newest submission wins; with none recorded the
    // result is an empty string.
    static std::string LatestSubmission() {
        std::string latest;
        for (const auto& call :
             dynamic_cast<standins::LocalGameAnalytics&>(sdk::Get<sdk::IGameAnalytics>()).record.Calls()) {
            if (call.starts_with("Submission")) latest = call;
        }
        return latest;
    }

    // The clock is read before the click, so a game whose time stands still fails even if its
    // settings open. The settings stay open afterwards, which the consent test needs for its click
    // on PrivacyButton.
    void ExpectToPlay() {
        const double before = engine::Time().now;
        Player().Click("SettingsButton");
        Player().Wait(1);
        EXPECT_TRUE(driver::FindWidget("PrivacyButton"));
        EXPECT_GT(engine::Time().now, before);
    }
};

TEST_F(PlatformServicesTest, AFirstStartAsksOnceAndThePrivacyButtonAsksAgain) {
    consentAnswer = standins::ConsentAnswer::Ask;
    BootOnly();
    driver::AnswerConsent(Player(), true);
    Player().Wait(2);
    EXPECT_EQ(LatestSubmission(), "Submission on");

    Restart();
    EXPECT_FALSE(driver::FindWidget("ConsentDialog"));
    ExpectToPlay();
    Player().Click("PrivacyButton");
    Player().Click("AnalyticsSwitch");
    Player().Click("SaveChoicesButton");
    EXPECT_EQ(LatestSubmission(), "Submission off");
    EXPECT_FALSE(driver::FindWidget("ConsentDialog"));
}

TEST_F(PlatformServicesTest, WithoutServicesThereIsNoConsentAndNoAd) {
    Start();
    Core::ShutDown(true);
    GameManager::Instance()->UpdateAnalytics();
    EXPECT_EQ(LatestSubmission(), "Submission off");

    GameManager::Instance()->ShowMoreGames();
    GameManager::Instance()->ShowGDPRFromOptions();
    EXPECT_THAT(TakeErrors(), testing::Contains("There is no consent service to ask"));

    // The manager from the start goes at once, so that the new one is created and initialised with
    // the services already shut down.
    AdsPluginManager::Instance()->GetNode().DestroyNow();
    engine::Instantiate({"Ads", [](engine::Node& node) { node.Add<AdsPluginManager>(); }});
    AdsPluginManager::Instance()->InitializeAds();
    EXPECT_FALSE(AdsPluginManager::Instance()->ShowInterstitialAd());
    GameManager::Instance()->ShowRewarded(RewardedType::ADDITIONAL_DOLLARS_10, 10);
    EXPECT_TRUE(MainUi().AcceptOrRejectDialog->IsVisible());
}

class BrokenStandInTest : public PlatformServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenStandInTest, TheGameStartsAndPlaysWhateverItAnswers) {
    for (const char* outcome : {"Failure", "Garbage", "Silence"}) {
        SCOPED_TRACE(outcome);
        // Doubled braces come out single: "consent" with "Failure" gives {"consent": {"outcome":
        // "Failure"}}. The file has to be written before the restart to affect that start.
        engine::WriteFileDurably(settings.paths.data + "/" + standins::SettingsFile,
                                 base::Format(R"({{"{0}": {{"outcome": "{1}"}}}})", GetParam(), outcome));
        RestartAfterCrash();
        EXPECT_TRUE(Core::IsInitialized());
        ExpectToPlay();
        // A service may report its plugin's failure, but nothing may throw out of a handler.
        EXPECT_THAT(TakeErrors(),
                    testing::Each(testing::Not(testing::ContainsRegex("^[A-Za-z]*Exception: "))));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BrokenStandInTest,
                         testing::Values("consent", "advertisingId", "analytics", "messaging", "device",
                                         "remoteConfig", "attribution", "social", "mediation"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace game
