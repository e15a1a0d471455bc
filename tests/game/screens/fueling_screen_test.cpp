/*
 * Holds the refuel button at a pump and checks how the fuel flow, the labels and the button
 * respond. `BeginFueling` sets the price, starts the minigame for a car at the pump and leaves the
 * button pressed, so fuel runs until a test releases it. The tests read the amount from the
 * minigame manager and compare it with what the screen shows.
 */
#include "game/screens/trade/fueling_screen.h"

#include "base/numbers.h"
#include "engine/canvas/graphics.h"
#include "game/fuel/fueling_minigame_manager.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/support/station_test.h"

namespace tests {
namespace {

using namespace game;

class FuelingScreenTest : public StationTest {
protected:
    static FuelingMinigameManager& Meter() { return *FuelingMinigameManager::Instance(); }
    static FuelingScreen& Screen() { return *MainUi().FuelingScreen; }

    // Returns with the button still held. The price is set before the minigame starts, and the
    // widget is looked up only after the start.
    void BeginFueling(float pricePerUnit) {
        Fuel().SetMyStorePrice(pricePerUnit);
        Meter().StartNew(*SendToPump(Driver::WantsHelp), Fuel(), [](const FuelingResult&) {});
        Player().PressWidget(*driver::FindWidget("RefuelButton"));
    }

    /// As a share of the pump's full flow.
    float FlowAfter(double seconds) {
        // The wait comes first and only the frame after it is measured, so the result is the flow
        // at that moment and not an average. With a full speed of 2 and a frame of 0.02 s, a gain
        // of 0.01 gives 0.01 / 0.02 / 2 = 0.25.
        Player().Wait(seconds);
        const float before = Meter().FueledAmount();
        Player().RunFrames();
        return (Meter().FueledAmount() - before) / static_cast<float>(FrameSeconds) / Meter().fuelingSpeed;
    }
};

TEST_F(FuelingScreenTest, TheFlowBuildsUpAnewWithEachHold) {
    StartInBusiness();
    BeginFueling(1);
    // The waits add up while the button stays down: a quarter of the flow at about 0.5 s, half at
    // 1.5 s and all of it at 2.5 s.
    EXPECT_NEAR(FlowAfter(0.5), 0.25, 0.01);
    EXPECT_NEAR(FlowAfter(1), 0.5, 0.01);
    EXPECT_NEAR(FlowAfter(1), 1, 0.01);
    Player().Release();
    EXPECT_EQ(FlowAfter(0.1), 0);
    Player().PressWidget(*Screen().refuelButton);
    // A new hold starts from a quarter again instead of resuming at the full flow reached before
    // the release.
    EXPECT_NEAR(FlowAfter(0.1), 0.25, 0.01);
    EXPECT_EQ(Screen().amountLabel->Text(), base::FixedText(Meter().FueledAmount(), 2));
}

TEST_F(FuelingScreenTest, WarnsADollarPastTheTargetAndWithdrawsTheButtonWhenTheTankIsFull) {
    StartInBusiness();
    BeginFueling(4);
    const engine::Label& info = *Screen().infoLabel;
    const float target = Meter().TargetFuelPrice();
    EXPECT_EQ(info.Text(), "Fill up to $" + base::FixedText(target, 2));

    Await("the warning", [&] { return info.color == Screen().badInfoColor; });
    // With a target of 20 the colour changes at about 21. Fuel is added frame by frame, so the
    // price may overshoot a little, which the 0.05 allows for.
    EXPECT_NEAR(Meter().GetFueledAmountPrice(), target + 1, 0.05);
    Await("a full tank", [] { return !driver::FindWidget("RefuelButton"); });
    Player().Release();

    BeginFueling(4);
    // The same label is used for the second car, so the warning colour must be reset when a new
    // fueling begins.
    EXPECT_EQ(info.color, Screen().goodInfoColor);
}

}  // namespace
}  // namespace tests
