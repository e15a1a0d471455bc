/*
 * Plays the tutorial from first launch to last goal and checks the saved step against what is on
 * the screen and in the scene. That saved number is the state the tests share with the game: a
 * test writes it and other saved values first, then starts the game and watches Step() rise. Steps
 * below driver::TutorialLessons are lessons that the driver plays; the later ones are goals, met
 * by a checkout or by purchases. Some tests skip the input and raise the game's own events, spawn
 * boxes or empty the tank to reach a case directly.
 */
#include "driver/chores_shop.h"
#include "driver/chores_tutorial.h"
#include "engine/localization/localization.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "game/analytics/analytics_manager.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/environment.h"
#include "game/fuel/fuel_cistern.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/screens/screens_test.h"
#include "game/tutorial/controls_tutorial_screen.h"
#include "game/tutorial/player_objective.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/tutorial_message_screen.h"
#include "standins/game_analytics/local_game_analytics.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;

// The step number once the last goal is met. Objectives are indexed from 0, so the last one is at
// 24.
constexpr int StepCount = 25;

class TutorialTest : public ScreensTest {
protected:
    static int Step() { return Save().GetTutorialStep(); }
    static const std::string& Banner() { return Ui().TutorialScreen->TutorialContent->Text(); }
    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    // The step after this call can be higher than the one asked for, because steps that are
    // already met are passed: resuming at 13 without a box gives 14.
    void ResumeAt(int step) {
        SetSaved(keys::TutorialStep, step);
        StartRich();
    }

    // Compares for equality, so waiting for a step that has already been passed runs into the
    // limit of 120 instead of returning.
    void WaitForStep(int step) {
        Player().WaitUntil(base::Format("step {0}", step), [&] { return Step() == step; }, 120);
        Player().Wait(0.6);
    }

    // Returns as soon as the shop is closed and does not wait for the step to change. Callers
    // follow it with WaitForStep, or first check that the step has not moved yet.
    void Buy(const char* tab, const char* button) {
        OpenShopAt(tab);
        Player().Click(button);
        Player().Click("CloseShopButton");
    }
};

// The parameter is the saved DoubleJoystick setting. testing::Bool() runs each of these tests once
// with false and once with true.
class TutorialWithEitherLayout : public TutorialTest, public testing::WithParamInterface<bool> {};

TEST_P(TutorialWithEitherLayout, LeadsANewPlayerThroughEveryLesson) {
    SetSaved(keys::GameRuns, 0);
    SetSaved(keys::TutorialStep, 0);
    SetSaved(keys::AppRated, false);
    SetSaved(keys::Settings, SettingsSaveTable{.DoubleJoystick = GetParam()});
    Start();
    driver::NameTheShop(Player(), "Pit Stop");
    EXPECT_EQ(Save().GetShopName(), "Pit Stop");
    // The step banner must stay hidden until the controls lesson is passed; the wait gives it time
    // to show up too early.
    Player().Wait(3);
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());

    driver::PassControlsLesson(Player());
    // Text keys count from 1 and steps from 0, so step 0 shows TUTORIAL_1, just as step 5 shows
    // TUTORIAL_6 further down.
    EXPECT_EQ(Banner(), Localized("TUTORIAL_1"));
    EXPECT_TRUE(engine::Scene::Current().Find("TutorialArrow"));
    while (Step() < driver::TutorialLessons) driver::DoTutorialLesson(Player());

    Player().Wait(0.6);
    EXPECT_EQ(Ui().TutorialScreen->TutorialTitle->Text(), Localized("TUTORIAL_OBJECTIVE"));
    // The first goal shows its progress after the text, so 3 checkouts would read "3/20". Unlike
    // the first lesson, it has no arrow in the scene.
    EXPECT_EQ(Banner(), base::Format("{0} {1}/20", Localized("TUTORIAL_31"), Save().GetCheckouts()));
    EXPECT_FALSE(engine::Scene::Current().Find("TutorialArrow"));
    EXPECT_FALSE(engine::Scene::Current().Find("TutorialHand"));
}

TEST_P(TutorialWithEitherLayout, TheLookLessonSaysHowThisLayoutTurnsAndADragFromTheStickOnlyWalks) {
    const bool twoSticks = GetParam();
    SetSaved(keys::GameRuns, 0);
    SetSaved(keys::TutorialStep, 0);
    SetSaved(keys::Settings, SettingsSaveTable{.DoubleJoystick = twoSticks});
    Start();
    driver::NameTheShop(Player(), "Pit Stop");
    Player().WaitUntil("the controls lesson", [] { return Ui().ControlsTutorialScreen->IsVisible(); });
    engine::Node& lesson = Widget("LookLesson");
    // The label's node is named after the dragging text in both layouts. Only the text it shows
    // depends on the layout, so the lookup must not.
    const auto& says = *lesson.Find(ControlsTutorialScreen::LookByDragging)->Get<engine::Label>();
    EXPECT_EQ(says.Text(), Localized(twoSticks ? ControlsTutorialScreen::LookWithTheStick
                                               : ControlsTutorialScreen::LookByDragging));
    const engine::Node& tick = *lesson.Find("Tick");

    const engine::Vec2 stick = MiddleOf(Widget("MoveStick"));
    const engine::Vec3 start = game::ThePlayer().GetNode().Position();
    Player().Press(stick);
    // The pointer is held away from the stick's middle, so the player keeps walking for the whole
    // wait. The distance check proves that the stick was really caught; without it an inactive
    // tick would mean nothing.
    Player().MovePointer(stick + engine::Vec2(0, 200));
    Player().Wait(1.5);
    Player().Release();
    EXPECT_GT(glm::distance(game::ThePlayer().GetNode().Position(), start), 0.5f);
    EXPECT_FALSE(tick.IsActiveSelf()) << "a walk is no look";

    // Up on the left: as far from a stick on the right as the lesson's words let a drag begin.
    const engine::Vec2 upOnTheLeft = engine::Screen().Size() * engine::Vec2(0.25f, 0.7f);
    // With two sticks the look starts on the turning stick, with one it starts on open screen. On
    // a screen of 1920 by 1080 that point is (480, 756).
    const engine::Vec2 from = twoSticks ? MiddleOf(Widget("TurnStick")) : upOnTheLeft;
    Player().Drag(from, from + engine::Vec2(200, 0));
    Player().Wait(1.2);
    EXPECT_TRUE(tick.IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Sticks, TutorialWithEitherLayout, testing::Bool());

TEST_F(TutorialTest, CanBeLeftAndResumedAtEveryLesson) {
    SetSaved(keys::TutorialStep, 0);
    Start();
    // Ends only because each lesson raises the step. After a restart the step may be higher than
    // the one reached, as met steps are passed, but it must not fall back.
    while (Step() < driver::TutorialLessons) {
        driver::DoTutorialLesson(Player());
        const int reached = Step();
        Restart();
        ASSERT_GE(Step(), reached);
        EXPECT_TRUE(Ui().TutorialScreen->IsVisible()) << reached;
    }
}

TEST_F(TutorialTest, EachGoalEndsWithWhatItAsksForAndTheLastEndsTheTutorial) {
    // More than the 20 that the first goal asks for, so the goal is met on paper before it begins.
    // It still takes one more checkout to reach step 19.
    SetSaved(keys::Checkouts, 25);
    ResumeAt(driver::TutorialLessons);
    EXPECT_EQ(Step(), 18) << "a count that is already reached waits for the next checkout";
    // Reports a checkout straight to the game, so that no client has to be served.
    Game().OnCheckoutCompleted(1, {}, false);
    WaitForStep(19);

    Buy("CleaningTab", "BuyFluidButton");
    EXPECT_EQ(Step(), 19) << "the fluid has to arrive";
    WaitForStep(20);
    Buy("LicensesTab", "BuyLicenseButton");
    WaitForStep(21);
    // This goal takes more than a purchase: the furniture is ordered, fetched and unpacked on the
    // floor before step 22 is awaited.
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

    // The finished state has to survive loading: the banner must not come back with the saved step
    // at its end.
    Restart();
    EXPECT_FALSE(Ui().TutorialScreen->IsVisible());
}

TEST_F(TutorialTest, GoalsThatAreAlreadyMetPassUpToTheVeryLast) {
    // These values satisfy steps 22, 23 and 24: a pump upgrade, a fuel licence and a section.
    // Resuming at 22 therefore runs straight through to 25 without any input.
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
    // The subscriptions below need the objectives to exist, but must be in place before the
    // earlier steps are raised, so the game is only booted here.
    BootOnly();
    std::vector<int> passed;
    for (int i = 0; i < StepCount; ++i) {
        Tutorial().PlayerObjectives.at(i)->OnInactiveStep.Subscribe(nullptr,
                                                                    [&passed, i] { passed.push_back(i); });
    }
    WaitForStep(5);
    // The event comes for the steps before the saved one, in order. Steps 3 and 4, passed after
    // loading, do not raise it.
    EXPECT_THAT(passed, testing::ElementsAre(0, 1, 2));
    // The expected text is looked up after the switch, so a banner that kept its old language
    // would differ from it.
    engine::Strings().Select(1);
    EXPECT_EQ(Banner(), Localized("TUTORIAL_6"));
}

TEST_F(TutorialTest, ReportsAStepOnceAndCountsEachActionOnce) {
    ResumeAt(14);
    AnalyticsManager::Instance()->OnConsentsUpdate(true);
    const InteractionSystem& hands = *InteractionSystem::Instance();
    // Opening ends step 14, which is reported under the key counted from 1, TUTORIAL_15. Times(1)
    // fails on a second report as well as on none.
    hands.TriggerOnActionDone(ActionType::OPEN);
    Player().Wait(1);
    const auto& analytics = StandInFor<standins::LocalGameAnalytics, sdk::IGameAnalytics>();
    EXPECT_THAT(analytics.record.Calls(), testing::Contains("Design TUTORIAL_15").Times(1));

    // Step 15 counts placings only. Two placings and an opening leave it at 15; the third placing
    // moves it to 16. Had the opening counted, the step would have changed within this loop.
    for (const auto action : {ActionType::PLACE, ActionType::OPEN, ActionType::PLACE})
        hands.TriggerOnActionDone(action);
    EXPECT_EQ(Step(), 15);
    hands.TriggerOnActionDone(ActionType::PLACE);
    EXPECT_EQ(Step(), 16);
}

TEST_F(TutorialTest, DoesNotWaitForABoxThatIsNotThere) {
    // Step 13 ends when a box is fetched. With no box in the shop it is passed on loading, or the
    // player would be stuck.
    ResumeAt(13);
    EXPECT_EQ(Step(), 14);
}

TEST_F(TutorialTest, SurvivesTheLossOfTheBoxThatItPointsAt) {
    ResumeAt(12);
    // Two boxes, so that one is left to fetch after the first is destroyed during step 13.
    CardboxGeneral& lost = game::Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products[0]);
    game::Environment::Instance()->SpawnSingleCardbox(&TheCatalogue().products[1]);
    WaitForStep(13);
    lost.GetNode().DestroyNow();
    driver::FetchBox(Player(), TheCatalogue().products[1]);
    EXPECT_EQ(Step(), 14);
}

TEST_F(TutorialTest, TheFirstArrowPointsDownOntoTheFuelTankFromUpClose) {
    ResumeAt(0);
    FuelCistern& tank = First<FuelCistern>();
    Player().Face(tank);
    // Makes sure that the view is a close one, as the placing of the arrow is to be checked from
    // near the tank.
    ASSERT_LT(glm::distance(game::ThePlayer().GetNode().Position(), tank.GetNode().Position()), 4.f);
    const engine::Node& tip = *engine::Scene::Current().Find("TutorialArrow")->Find("Model");
    const engine::Bounds body = tank.GetNode().Get<engine::Collider>()->WorldBounds();
    // Over one bob, the tip never leaves the tank by more than the bob itself.
    constexpr float Bob = 0.2f;
    for (int frame = 0; frame < 60; ++frame) {
        Player().RunFrames();
        const engine::Vec3 at = tip.Position();
        ASSERT_TRUE(body.min.x <= at.x && at.x <= body.max.x && body.min.z <= at.z && at.z <= body.max.z)
            << engine::VectorText(at) << " is beside the tank";
        // For a tank whose top is at 1.5 the tip must stay below 1.7. The assertions end the test
        // at the first bad frame instead of repeating for all 60.
        ASSERT_LT(at.y, body.max.y + Bob) << engine::VectorText(at) << " is above the tank";
    }
}

TEST_F(TutorialTest, WaitsForTheTankerWhenTheTankIsEmpty) {
    ResumeAt(1);
    First<FuelCistern>().SetFillAmount(0, true);
    driver::OrderFuel(Player());
    Player().Wait(5);
    // The order alone takes the tutorial to step 2. Step 3 has to wait until fuel is in the tank,
    // which the last check confirms.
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
    // The count goes 4, 5, 2. At 2 it is below the limit again, yet the hint stays off, so the
    // answer cannot come from the current count alone.
    Save().IncreaseCheckouts(-3);
    EXPECT_FALSE(hint());
}

}  // namespace
}  // namespace tests
