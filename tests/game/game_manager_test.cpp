/*
 * Drives whole game sessions through the real managers and compares the running state with the
 * save files. Tests that need a particular past write saved values before the game starts, because
 * the start-up is what reads them. After that they act through the game, the clock or the driven
 * player, let frames or seconds pass, and read the result back from the managers, the screens or
 * the newest save. Restarts in the middle of a test show what outlives a session. Two tests at the
 * end check the arithmetic of time spans, and the level table test needs no running game.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "game/ads/advertising_manager.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/open_shop.h"
#include "game/orders/orders_manager.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/dialogs/level_up_window_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/strings/localization_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class GameManagerTest : public tests::ShopTest {
protected:
    static GameTimeManager& Clock() { return *GameTimeManager::Instance(); }
    static float DayEnd() { return content::TheCatalogue().day._dayEndTime; }
    static float FirstOrderTime() { return OrdersManager::Instance()->GetFirstOrder()->RemainingOrderTime(); }

    // Must run before the game starts. The 1000 seconds left on the order outlast the longest
    // absence tested here, 661 seconds, so the order is still there to be measured.
    void SaveOneOrderAndOneBox() {
        CartEntry order;
        order.amount = 1;
        order.remainingOrderTime = 1000;
        SaveList(keys::Orders, {order});
        SaveList(keys::Cardboxes, {CardboxSaveTable{ProductType::StoreProduct, Crisps, 3, {8, 0.2f, 0}}});
    }
};

// The run count is still 0 while the welcome waits for its confirmation. After confirming and one
// restart it reads 2, so the confirmed first run was counted as well.
TEST_F(GameManagerTest, FirstRunWaitsAtTheWelcomeAndLaterRunsGoStraightIn) {
    StartAsNewPlayer();
    EXPECT_TRUE(MainUi().WelcomeScreen->IsVisible());
    EXPECT_EQ(Save().GetGameRuns(), 0);
    EXPECT_EQ(Game().VirtualCam->fieldOfView, 80);
    Game().CofirmWelcomeMessage();

    Restart();
    EXPECT_FALSE(MainUi().WelcomeScreen->IsVisible());
    EXPECT_TRUE(MainUi().ActionsScreen->IsVisible());
    EXPECT_EQ(Save().GetGameRuns(), 2);
}

// A target of 0 sets no frame rate, so loading steps are not spaced out. The target becomes 60
// once the start-up is over.
TEST_F(GameManagerTest, TheLoadingFramesFollowEachOtherAtOnceAndThePlayingOnesAtSixtyASecond) {
    BootOnly();
    RunFrames(2);
    EXPECT_EQ(engine::Time().targetFrameRate, 0);
    Player().WaitUntil("the start-up", [] { return !Game().ShouldStart(); }, 5);
    EXPECT_EQ(engine::Time().targetFrameRate, 60);
}

// The start-up is still pending after five frames here, yet the target is already 60, unlike the
// loading frames that run without one.
TEST_F(GameManagerTest, TheConsentIsShownAtSixtyFramesASecondWhileTheStartUpWaits) {
    consentAnswer = standins::ConsentAnswer::Ask;
    BootOnly();
    RunFrames(5);
    EXPECT_TRUE(Game().ShouldStart());
    EXPECT_EQ(engine::Time().targetFrameRate, 60);
}

// Focus is lost after one to five frames, so that the save on lost focus falls into different
// steps of the loading. Lists that are not loaded yet must not be written back as empty ones. The
// frame count is printed on failure to tell which step broke.
TEST_F(GameManagerTest, LosingFocusDuringTheStartUpErasesNothing) {
    SaveOneOrderAndOneBox();
    for (int frames = 1; frames <= 5; ++frames) {
        BootOnly();
        RunFrames(frames);
        engine::App().SetFocused(false);
        EXPECT_EQ(CountOnDisk(keys::Orders), 1) << frames;
        EXPECT_EQ(CountOnDisk(keys::Cardboxes), 1) << frames;
        RestartRuntime();
    }
}

// Orders run down in real time while the player is away, but the shop's day does not.
TEST_F(GameManagerTest, TimeAwayCountsOnceForOrdersAndNotForTheDay) {
    SaveOneOrderAndOneBox();
    Start();
    const float before = FirstOrderTime();
    for (const double away : {1.5, 61.0}) {
        engine::App().SetFocused(false);
        clock->Advance(away);
        engine::App().SetFocused(true);
    }
    // Of the two absences only the 61 seconds are taken off. The 1.5 seconds are too short to
    // count, otherwise the difference would be 62.5.
    EXPECT_NEAR(FirstOrderTime(), before - 61, 0.01);

    const float time = Clock().CurrentTime();
    // Another 600 seconds pass between the two sessions, giving 61 + 600 = 661. The tolerances are
    // wider because the start-up itself takes some game time.
    Restart(600);
    EXPECT_NEAR(FirstOrderTime(), before - 661, 0.5);
    EXPECT_NEAR(Clock().CurrentTime(), time, 100);
}

// The held box exists only in the running game, so a count of 0 on disk proves that quitting wrote
// nothing while saving was blocked.
TEST_F(GameManagerTest, BlockedExitSaveLeavesTheFilesAlone) {
    Start();
    HoldBox(Product(Crisps), 1);
    Game().SetBlockSavingOnLostFocus(true);
    engine::App().NotifyQuit();
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), 0);
}

TEST_F(GameManagerTest, HintTellsWhatKeepsCustomersAway) {
    SetSaved(keys::TutorialStep, 9);
    Start();
    // Puts a known text up first, so that "before" coming back means the check left the hint
    // alone.
    const auto hint = [](bool openShopInfo) {
        Game().ShowInfoMessage("before", "", false);
        Game().CheckShowMoreProductsInfo(openShopInfo);
        return Hint();
    };
    EXPECT_EQ(hint(true), "before");
    // At step 9 the check stays silent. One step further it begins to speak.
    Save().IncreaseTutorialStep();
    EXPECT_EQ(hint(true), Localized("HINT_STORE_CLOSED"));
    Shop().OpenBadge->ShowOpened(true);
    // Read without calling the check: opening the shop has to refresh the hint by itself, as
    // nightfall does below.
    EXPECT_EQ(Hint(), Localized("HINT_ALL_PRODUCTS_SOLD"));
    ShelfAt(0).SpawnInitialProducts(Product(Crisps), 1);
    EXPECT_EQ(hint(true), Localized("HINT_STORE_OPEN"));
    EXPECT_EQ(hint(false), "before");
    Clock().DebugSetTimeOfDayType(TimeOfDayType::Night);
    EXPECT_EQ(Hint(), Localized("HINT_NO_NEW_CUSTOMERS"));
}

// A level's progress is the total experience less the cost of all levels before it. At level 1, 15
// - 5 leaves 10 of 10. At level 5 the last row is used again, so 80 - (5 + 10 + 20 + 20 + 20)
// leaves 5 of 20.
TEST(LevelTableTest, LastRowRepeatsAndSurplusCarriesOver) {
    const std::vector<LevelUpData> table{{5}, {10}, {20}};
    EXPECT_THAT(ProgressInLevel(table, 0, 4), testing::FieldsAre(4, 5));
    EXPECT_THAT(ProgressInLevel(table, 1, 15), testing::FieldsAre(10, 10));
    EXPECT_THAT(ProgressInLevel(table, 5, 80), testing::FieldsAre(5, 20));
    // Two billion levels at 20 each cost about 40 billion, more than a 32-bit int holds. A sum
    // that wrapped around could make the level look complete.
    EXPECT_FALSE(ProgressInLevel(table, 2'000'000'000, 80).IsComplete());
}

TEST_F(GameManagerTest, CheckoutsRaiseOneLevelAtATimeAndPayItsReward) {
    Start();
    // Each row holds the experience needed, the dollars and the premium currency paid.
    Game().levelUpDatas = {{5, 100, 3}, {10, 200, 4}};
    const float dollars = Save().GetDollars();
    const int premium = Save().GetPremium();
    int changes = 0;
    GameManager::StoreLevelChanged().Subscribe(&Game(), [&] { ++changes; });

    Game().AddExp(3);
    Game().OnCheckoutCompleted(2.5f, {}, true);
    EXPECT_EQ(Save().GetStoreLevel(), 0);
    // There is now enough experience for both rows, 5 + 10, but only one level is raised. The next
    // one waits for another checkout.
    Game().AddExp(30);
    EXPECT_EQ(Save().GetStoreLevel(), 1);
    // 2.5 from the sale and 100 from the first row.
    EXPECT_EQ(Save().GetDollars(), dollars + 102.5f);
    EXPECT_EQ(Save().GetPremium(), premium + 3);
    EXPECT_FALSE(MainUi().LevelUpWindowScreen->IsVisible());
    RunSeconds(0.35);
    EXPECT_TRUE(MainUi().LevelUpWindowScreen->IsVisible());

    Game().OnRewardedSuccess(RewardedType::LEVEL_UP_EXTRA_REWARDS, 0);
    Game().OnCheckoutCompleted(0, {}, false);
    // The video pays the first row's 100 again and the second level pays 200, so 102.5 becomes
    // 402.5.
    EXPECT_EQ(Save().GetDollars(), dollars + 402.5f);
    EXPECT_EQ(changes, 2);
}

// The newest slot must exist, since its content is taken without a check.
SaveDatabase NewestSave() {
    return ReadSave(engine::ReadFile(save_slots::GetPath(save_slots::GetLastSaveIndex())).value());
}

/// Each write of the save numbers it anew.
int NumberOf(const SaveDatabase& save) {
    const int* number = save.Find<int>(keys::SaveCount, keys::SaveNumber);
    return number ? *number : 0;
}

TEST_F(GameManagerTest, ASaleThatRaisesTheLevelIsWrittenInOneSaveWithAllItChanged) {
    Start();
    Game().levelUpDatas = {{1, 100, 3}};
    const float dollars = Save().GetDollars();
    const int premium = Save().GetPremium();
    // Taken after the start, so that saves made while starting are not counted against the sale.
    const int before = NumberOf(NewestSave());

    Game().OnCheckoutCompleted(2.5f, {}, false);
    const SaveDatabase written = NewestSave();
    EXPECT_EQ(NumberOf(written), before + 1) << "The money, the count, the level and its reward each wrote";
    EXPECT_EQ(*written.Find<float>(keys::Player, keys::Dollars), dollars + 102.5f);
    EXPECT_EQ(*written.Find<int>(keys::Player, keys::Premium), premium + 3);
    EXPECT_EQ(*written.Find<int>(keys::Player, keys::StoreLevel), 1);
}

// The player is told about the missing video in a dialog that closes on accept, and the balance is
// the same afterwards.
TEST_F(GameManagerTest, FailedVideoGrantsNothingAndSaysSo) {
    Start();
    const float dollars = Save().GetDollars();
    Game().OnRewardedFailed(RewardedType::ADDITIONAL_DOLLARS_10);
    AcceptOrRejectGenericDialog& dialog = *MainUi().AcceptOrRejectDialog;
    EXPECT_EQ(dialog.context.Message, Localized("UI_VIDEO_AD_NOT_AVAILABLE"));
    Player().Click(dialog.acceptButton->GetNode());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(Save().GetDollars(), dollars);
}

TEST_F(GameManagerTest, NightStopsTheClockUntilThePlayerEndsTheDay) {
    SetSaved(keys::DayTime, DayEnd() - 200);
    // Day numbers count from a Monday at 0: 13 modulo 7 is 6, a Sunday, and 14 begins the next
    // week.
    SetSaved(keys::DayNumber, 13);
    SetSaved(keys::ShopOpened, true);
    Start();
    EXPECT_EQ(Clock().CurrentDayType(), DayType::Sunday);
    EXPECT_EQ(Clock().HoursToNight(), 1);
    RunSeconds(5);
    // Five seconds are more than the remaining 200 of the day need, and the clock halts exactly on
    // the end instead of running past it.
    EXPECT_EQ(Clock().CurrentTime(), DayEnd());

    RestartAfterCrash();
    EXPECT_EQ(Clock().CurrentDayState(), DayStateType::Night);
    std::vector<unsigned> daysSeen;
    // Both events note the day number at the moment they fire. The ended day must still read 13,
    // and only the new day 14.
    for (auto* event : {&Clock().DayEnded, &Clock().NewDayStarted}) {
        event->Subscribe(&Game(), [&] { daysSeen.push_back(Clock().CurrentDayNumber()); });
    }
    Player().Click(*MainUi().ActionsScreen->EndDayAction);
    RunSeconds(0.5);
    EXPECT_THAT(daysSeen, ElementsAre(13, 14));
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_FALSE(Hands().IsInputLocked());

    RestartAfterCrash();
    EXPECT_EQ(Clock().CurrentDayType(), DayType::Monday);
    EXPECT_LT(Clock().DayFraction(), 0.01);
}

TEST_F(GameManagerTest, LightBlendsFromThePreviousPhaseToTheCurrentOne) {
    using enum TimeOfDayType;
    const GameDataSO day = content::TheCatalogue().day;
    // 0.375 lies halfway between the phases at 0.25 and 0.5, so the light is the mean of both
    // rows: intensity (1 + 2) / 2 = 1.5 and exposure (1 + 3) / 2 = 2.
    SetSaved(keys::DayTime, engine::Lerp(day._dayStartTime, day._dayEndTime, 0.375f));
    Start();
    Clock().timeOfDayDatas = {{Morning, 0.25f, 1, 1, 1}, {Noon, 0.5f, 2, 3, 1}, {Night, 1, 0, 0, 2}};
    RunFrames();
    EXPECT_NEAR(Store().MainLight->intensity, 1.5, 0.01);
    EXPECT_NEAR(engine::SceneLighting().sky.exposure, 2, 0.02);
    EXPECT_FALSE(Store().CheckoutPointLight->IsEnabled());

    // The replaced table has no row for the afternoon, so the request leaves the clock where it
    // was.
    Clock().DebugSetTimeOfDayType(Afternoon);
    EXPECT_NEAR(Clock().DayFraction(), 0.375, 0.01);
    Clock().DebugSetTimeOfDayType(Night);
    EXPECT_EQ(Store().MainLight->intensity, 0);
    EXPECT_TRUE(Store().CheckoutPointLight->IsEnabled());
}

TEST_F(GameManagerTest, TimeScaleIsTheProductOfEveryCallersFactor) {
    Start();
    // Callers are told apart by address, so two variables of equal value still count as two.
    const int slower = 0, pauser = 0;
    Clock().AddTimeScaleModifier(&slower, 0.5f);
    Clock().AddTimeScaleModifier(&pauser, 0);
    EXPECT_EQ(engine::Time().scale, 0);
    Clock().RemoveTimeScaleModifier(&pauser);
    // Removing a factor twice must change nothing: the other caller's 0.5 stays in force.
    Clock().RemoveTimeScaleModifier(&pauser);
    EXPECT_EQ(engine::Time().scale, 0.5f);
}

TEST_F(GameManagerTest, DurationsSplitIntoDaysAndReadInThePlayersLanguage) {
    Start();
    // 7384 seconds are 2 hours, 3 minutes and 4 seconds. The text leaves the seconds out.
    const GameTimeSpan span(base::TimeSpan::FromSeconds(86'400 + 7384));
    EXPECT_EQ(span, GameTimeSpan(1, 7384));
    EXPECT_EQ(span.ToLocalizedString(), "1d 2h 3m");
}

TEST_F(GameManagerTest, TheSecondsOfTheDayStayExactAfterManyDays) {
    // 2 h 3 m 4 s and a 64th, which a float holds exactly on its own.
    constexpr float Seconds = 7384.015625f;
    // At 10,000 days the total is about 864 million seconds, where neighbouring floats lie 64
    // apart. The split must therefore be done in double before the rest is narrowed. For negative
    // spans both parts carry the sign.
    for (const int days : {0, 3, 100, 10'000, -3}) {
        const float seconds = days < 0 ? -Seconds : Seconds;
        const GameTimeSpan span(base::TimeSpan::FromSeconds(days * 86'400.0 + seconds));
        EXPECT_EQ(span, GameTimeSpan(days, seconds)) << days << " days";
    }
}

}  // namespace
}  // namespace game
