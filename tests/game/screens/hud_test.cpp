/*
 * Drives the parts of the interface that lie over the game world: queued messages, error lines,
 * the help banner, the waiting cover, the delivery panel and the calendar. The tests call the
 * interface or its managers directly, let game time pass, and then read labels and visibility.
 * Many checks sit just before and just after a moment when something should vanish, so the waits
 * within a test add up and cannot be changed one at a time.
 */
#include "game/cars/help_types.h"
#include "game/hud/status_views.h"
#include "game/input/player_input_system.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/orders_manager.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/next_delivery_screen.h"
#include "game/screens/message_screen.h"
#include "game/screens/screen_support.h"
#include "game/screens/screens_test.h"
#include "game/screens/waiting_screen_system.h"
#include "game/utility/utils.h"

namespace tests {
namespace {

using namespace game;
using HudTest = ScreensTest;

TEST_F(HudTest, ShowsQueuedMessagesOneAfterAnother) {
    Start();
    const TimedMessageScreen& strip = *Ui().TimedMessageScreen;
    Ui().EnqueueMessage("first", 1);
    Ui().EnqueueMessage("second", 2);
    Player().Wait(0.9);
    EXPECT_EQ(strip._messageText->Text(), "first");
    // This is 2.8 s after queueing. The first message takes 1 s and the second 2 s, so the second
    // ends near 3 s; had both timers started together, it would be gone by 2 s. The last check
    // comes at 3.2 s.
    Player().Wait(1.9);
    EXPECT_EQ(strip._messageText->Text(), "second");
    EXPECT_TRUE(engine::IsOnShow(*strip._root));
    Player().Wait(0.4);
    EXPECT_FALSE(engine::IsOnShow(*strip._root));
}

TEST_F(HudTest, ATimedErrorGoesByItselfUnlessALastingOneFollows) {
    Start();
    MessageScreen& line = *Ui().BottomMessageScreen;
    // Keeps the aim from writing to the line.
    InteractionSystem::Instance()->SetEnabled(false);
    const auto isShown = [&] { return line.InteractionHint->GetNode().IsActiveSelf(); };

    Ui().ShowErrorMessage("brief", true, 1);
    // The second argument is what shifts the hint to -200; the later calls pass false.
    EXPECT_EQ(line.InteractionHint->AnchoredPosition().x, -200);
    Player().Wait(1.1);
    EXPECT_FALSE(isShown());

    Ui().ShowErrorMessage("brief", false, 1);
    // A duration of -1 sets no end. The brief error's timer of 1 s is still pending when this one
    // replaces it, and it must not hide the new text when the 2 s wait passes that point.
    Ui().ShowErrorMessage("lasting", false, -1);
    Player().Wait(2);
    EXPECT_TRUE(isShown());
}

TEST_F(HudTest, ASecondCallForHelpRestartsTheBanner) {
    Start();
    Ui().ShowClientNeedHelpInfo(HelpTypes::WithWashing);
    Player().Wait(2);
    Ui().ShowClientNeedHelpInfo(HelpTypes::WithFueling);
    // The second call comes at 2 s, so this is 4.8 s after the first and 2.8 s after the second. A
    // banner still counting from the first call would already have gone, since it lasts about 3 s;
    // 0.4 s later it must be hidden.
    Player().Wait(2.8);
    EXPECT_TRUE(Ui().ClientNeedHelpInfo->IsShowingOrVisible());
    EXPECT_EQ(Ui().helpNeededText->Text(), Localized("UI_HELP_NEEDED_FUELING"));
    Player().Wait(0.4);
    EXPECT_FALSE(Ui().ClientNeedHelpInfo->IsShowingOrVisible());
}

TEST_F(HudTest, TheWaitingCoverBlocksInputUntilEveryCallerHasLetGo) {
    Start();
    WaitingScreenSystem& waiting = *WaitingScreenSystem::Instance();
    // Callers are told apart by address, so the three equal values still stand for three callers.
    const int first = 0, second = 0, stranger = 0;
    for (const int* caller : {&first, &first, &second}) waiting.Show(caller);
    // `first` has shown the cover twice and lets go once, and `stranger` never showed it. The
    // cover must stay up because `second` has not let go yet.
    for (const int* caller : {&first, &stranger}) waiting.Hide(caller);
    // The key is never released, so it is still down when the cover goes and movement then reads 1
    // without a new press.
    engine::Input().Push(engine::KeyInput{engine::Key::W, true});
    Player().RunFrames();
    EXPECT_EQ(PlayerInputSystem::Instance()->GetPlayerMovementInput().y, 0);
    EXPECT_FALSE(driver::ReachablePoint(Widget("SettingsButton")));
    EXPECT_TRUE(Utils::IsInputOverUI());

    waiting.Hide(&second);
    // No frame runs between the last `Hide` and these checks, so input has to open up at once.
    EXPECT_EQ(PlayerInputSystem::Instance()->GetPlayerMovementInput().y, 1);
    EXPECT_TRUE(driver::ReachablePoint(Widget("SettingsButton")));
    EXPECT_FALSE(Utils::IsInputOverUI());
}

TEST_F(HudTest, TheDeliveryPanelChargesOneSpeedUpAndLeavesAfterTheLastOrder) {
    Start();
    NextDeliveryScreen& panel = *Ui().DeliveryScreen;
    OrdersManager& orders = *OrdersManager::Instance();
    // Fixing both limits at 40 before ordering keeps the wait, and with it the speed-up price of
    // 2, from varying. It is also far longer than the waits of 2 below, so a box that arrives in
    // time was really sped up.
    orders.nextOrderAwaitTimeMin = orders.orderAwaitTimeMax = 40;
    auto& products = content::TheCatalogue().products;
    orders.AddOrders({{&products[0], 1}, {&products[1], 1}});
    EXPECT_EQ(panel.premiumPrice->Text(), PremiumText(2));

    const int premium = Save().GetPremium();
    DoubleClick(Widget("DeliveryPremiumButton"));
    // Two charges would take 4. The next step also shows that one order remains after the double
    // click.
    EXPECT_EQ(Save().GetPremium(), premium - 2);
    Player().WaitUntil("the first box", [&] { return orders.Orders().size() == 1; }, 2);
    EXPECT_TRUE(panel.DeliveryReady->IsShowingOrVisible());

    Player().Click("DeliveryPremiumButton");
    Player().WaitUntil("the second box", [&] { return orders.Orders().empty(); }, 2);
    // The panel lingers after the last box: it is still there after 2 s and gone by 5 s.
    Player().Wait(2);
    EXPECT_TRUE(panel.IsVisible());
    Player().Wait(3);
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(HudTest, TheEndDayButtonBringsTheNextMorning) {
    SetSaved(keys::DayTime, content::TheCatalogue().day._dayEndTime - 100.f);
    Start();
    const CalendarView& calendar = First<CalendarView>();
    EXPECT_EQ(calendar.dayLabel->Text(), "MONDAY");
    Player().WaitUntil("the night", [] { return bool(driver::FindWidget("EndDayButton")); }, 10);
    EXPECT_EQ(calendar.hourLabel->Text(), "10:00 PM");

    DoubleClick(Widget("EndDayButton"));
    // If both clicks ended a day, the calendar would already read Wednesday.
    EXPECT_EQ(calendar.dayLabel->Text(), "TUESDAY");
    EXPECT_EQ(calendar.hourLabel->Text(), "08:00 AM");
    EXPECT_TRUE(Ui().ActionsScreen->IsVisible());
}

}  // namespace
}  // namespace tests
