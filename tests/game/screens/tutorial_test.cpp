#include "driver/chores_shop.h"
#include "driver/chores_tutorial.h"
#include "engine/localization/localization.h"
#include "game/analytics/analytics_manager.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/environment.h"
#include "game/fuel/fuel_cistern.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/screens_test.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_message_screen.h"
#include "standins/game_analytics/local_game_analytics.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

constexpr int StepCount = 25;

class TutorialTest : public ScreensTest {
protected:
    static int Step() { return Save().GetTutorialStep(); }
    static const std::string& Banner() { return Ui().TutorialScreen->TutorialContent->Text(); }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    void ResumeAt(int step) {
        SetSaved(keys::TutorialStep, step);
        StartRich();
    }

    void WaitForStep(int step) {
        Player().WaitUntil(base::Format("step {0}", step), [&] { return Step() == step; }, 120);
        Player().Wait(0.6);
    }

    void Buy(const char* tab, const char* button) {
        OpenShopAt(tab);
        Player().Click(button);
        Player().Click("CloseShopButton");
    }
};

class TutorialWithEitherLayout : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialWithEitherLayout, LeadsANewPlayerThroughEveryLesson) {
    SetSaved(keys::GameRuns, 0);
    SetSaved(keys::TutorialStep, 0);
    SetSaved(keys::AppRated, false);
    SetSaved(keys::Settings, SettingsSaveTable{.DoubleJoystick = GetParam()});
    Start();
    driver::NameTheShop(Player(), "Pit Stop");
    EXPECT_EQ(Save().GetShopName(), "Pit Stop");
    Player().Wait(3);
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());

    driver::PassControlsLesson(Player());
    EXPECT_EQ(Banner(), Localized("TUTORIAL_1"));
    EXPECT_TRUE(engine::Scene::Current().Find("TutorialArrow"));
    while (Step() < driver::TutorialLessons) driver::DoTutorialLesson(Player());

    Player().Wait(0.6);
    EXPECT_EQ(Ui().TutorialScreen->TutorialTitle->Text(), Localized("TUTORIAL_OBJECTIVE"));
    EXPECT_EQ(Banner(), base::Format("{0} {1}/20", Localized("TUTORIAL_31"), Save().GetCheckouts()));
    EXPECT_FALSE(engine::Scene::Current().Find("TutorialArrow"));
    EXPECT_FALSE(engine::Scene::Current().Find("TutorialHand"));
}

INSTANTIATE_TEST_SUITE_P(Sticks, TutorialWithEitherLayout, testing::Bool());

TEST_F(TutorialTest, CanBeLeftAndResumedAtEveryLesson) {
    SetSaved(keys::TutorialStep, 0);
    Start();
    while (Step() < driver::TutorialLessons) {
        driver::DoTutorialLesson(Player());
        const int reached = Step();
        Restart();
        ASSERT_GE(Step(), reached);
        EXPECT_TRUE(Ui().TutorialScreen->IsVisible()) << reached;
    }
}

TEST_F(TutorialTest, EachGoalEndsWithWhatItAsksForAndTheLastEndsTheTutorial) {
    SetSaved(keys::Checkouts, 25);
    ResumeAt(driver::TutorialLessons);
    EXPECT_EQ(Step(), 18) << "a count that is already reached waits for the next checkout";
    Game().OnCheckoutCompleted(1, {}, false);
    WaitForStep(19);

    Buy("CleaningTab", "BuyFluidButton");
    EXPECT_EQ(Step(), 19) << "the fluid has to arrive";
    WaitForStep(20);
    Buy("LicensesTab", "BuyLicenseButton");
    WaitForStep(21);
    driver::OrderBoxes(Player(), TheCatalogue().furniture[0]);
    driver::FetchBox(Player(), TheCatalogue().furniture[0]);
    driver::UnpackFurniture(Player(), {0, 0, 4.5f}, engine::axis::Forward);
    WaitForStep(22);
    Buy("PumpsTab", "BuyUpgradeButton");
    WaitForStep(23);
    Buy("FuelLicensesTab", "BuyLicenseButton");
    WaitForStep(24);
    Buy("SectionsTab", "BuySectionButton");
    WaitForStep(StepCount);
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());

    Restart();
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());
}

TEST_F(TutorialTest, GoalsThatAreAlreadyMetPassUpToTheVeryLast) {
    for (const auto key : {keys::GasPumpsUpgrades, keys::FuelSupplyLicenses})
        SetSaved(key, std::vector{0, 1});
    SetSaved(keys::StoreEnlargements, 1);
    ResumeAt(22);
    Player().Wait(2);
    EXPECT_EQ(Step(), StepCount);
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());
}

TEST_F(TutorialTest, ResumingAtAStepThatIsDoneStillRaisesTheEarlierOnesAndFollowsTheLanguage) {
    SetSaved(keys::TutorialStep, 3);
    SetSaved(keys::FuelTypesPrices, TextMap{{"0", "3.5"}});
    BootOnly();
    std::vector<int> passed;
    for (int i = 0; i < StepCount; ++i) {
        Tutorial().PlayerObjectives.at(i)->OnInactiveStep.Subscribe(nullptr,
                                                                    [&passed, i] { passed.push_back(i); });
    }
    WaitForStep(5);
    EXPECT_THAT(passed, testing::ElementsAre(0, 1, 2));
    engine::Strings().Select(1);
    EXPECT_EQ(Banner(), Localized("TUTORIAL_6"));
}

TEST_F(TutorialTest, ReportsAStepOnceAndCountsEachActionOnce) {
    ResumeAt(14);
    AnalyticsManager::Instance()->OnConsentsUpdate(true);
    const InteractionSystem& hands = *InteractionSystem::Instance();
    hands.TriggerOnActionDone(ActionType::OPEN);
    Player().Wait(1);
    const auto& analytics = StandInFor<standins::LocalGameAnalytics, sdk::IGameAnalytics>();
    EXPECT_THAT(analytics.record.Calls(), testing::Contains("Design TUTORIAL_15").Times(1));

    for (const auto action : {ActionType::PLACE, ActionType::OPEN, ActionType::PLACE})
        hands.TriggerOnActionDone(action);
    EXPECT_EQ(Step(), 15);
    hands.TriggerOnActionDone(ActionType::PLACE);
    EXPECT_EQ(Step(), 16);
}

TEST_F(TutorialTest, DoesNotWaitForABoxThatIsNotThere) {
    ResumeAt(13);
    EXPECT_EQ(Step(), 14);
}

TEST_F(TutorialTest, SurvivesTheLossOfTheBoxThatItPointsAt) {
    ResumeAt(12);
    CardboxGeneral& lost = game::Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products[0]);
    game::Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products[1]);
    WaitForStep(13);
    lost.GetNode().DestroyNow();
    driver::FetchBox(Player(), TheCatalogue().products[1]);
    EXPECT_EQ(Step(), 14);
}

TEST_F(TutorialTest, WaitsForTheTankerWhenTheTankIsEmpty) {
    ResumeAt(1);
    First<FuelCistern>().SetFillAmount(0, true);
    driver::OrderFuel(Player());
    Player().Wait(5);
    EXPECT_EQ(Step(), 2);
    WaitForStep(3);
    EXPECT_GT(First<FuelCistern>().FillAmount(), 0);
}

TEST_F(TutorialTest, CheckoutHintsStopForGoodAtTheFifthCheckout) {
    SetSaved(keys::Checkouts, 4);
    Start();
    const auto hint = [] {
        return Tutorial().ShowInitialInteractionHint(InitialIteractionHint::TapCard, false);
    };
    EXPECT_TRUE(hint());
    Save().IncreaseCheckouts(1);
    EXPECT_FALSE(hint());
    Save().IncreaseCheckouts(-3);
    EXPECT_FALSE(hint());
}

}  // namespace
}  // namespace tests
