/*
 * Brings the game back from an unknown state by repeating small repairs until none applies. Each
 * step of GetBackToPlay waits, then tries the helpers in a fixed order: screens, payment, tool,
 * hands. The first helper that finds something to do returns true and ends the step, so the next
 * step looks at the game afresh. False from all four means that play is ordinary again.
 */
#include "driver/chores_recovery.h"

#include "base/numbers.h"
#include "content/site_plan.h"
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "engine/canvas/modal.h"
#include "game/cars/client_car.h"
#include "game/checkout/checkout.h"
#include "game/fuel/gas_pump.h"
#include "game/interaction/interaction_system.h"
#include "game/wash/washing_station.h"

namespace driver {
namespace {

using game::ActionType;

/// Several screens have a button of one name, so the first on show may be a covered one.
bool ClickIfReachable(Player& player, std::string_view name) {
    for (const Ref<Node>& widget : FindWidgets(name)) {
        if (!ReachablePoint(*widget)) continue;
        player.Click(*widget);
        return true;
    }
    return false;
}

bool CloseScreen(Player& player) {
    // The order decides when several are reachable: with both DeclineButton and AcceptButton on
    // show, the offer is declined. One click ends the call, as it may bring up another screen.
    for (const char* button :
         {"AcceptAllButton", "ClaimButton", "CloseButton", "DeclineButton", "AcceptButton", "RejectButton",
          "CloseShopButton", "CancelNameButton", "ConfirmSettingsButton", "StartButton", "FinishButton"}) {
        if (ClickIfReachable(player, button)) return true;
    }
    if (engine::Modal::Topmost()) {
        player.PressKey(engine::Key::Escape);
        return true;
    }
    // Tried last, since the naming screen needs text before it is confirmed.
    if (!FindWidget("ConfirmNameButton")) return false;
    player.Click("ShopNameField");
    player.Type("A");
    player.Click("ConfirmNameButton");
    return true;
}

bool FinishPayment(Player& player) {
    constexpr int LongestEntry = 8;
    if (ClickIfReachable(player, "ResetChangeButton")) {
        // GiveChange clicks out the whole sum, hence the reset before it. Rounding keeps the cent
        // that a float may lose: 3.40 becomes 340 and is paid as 100, 100, 100, 25, 10, 5.
        GiveChange(player, base::RoundToInt(Till().RequiredChange() * 100));
        return true;
    }
    if (!FindWidget("KeyBackspace")) return false;
    // The number of presses is fixed, whatever was typed before; eight cover an entry as long as
    // 99999.99.
    for (int key = 0; key < LongestEntry; ++key) player.Click("KeyBackspace");
    TypeOnTerminal(player, Till().AmountDue());
    return true;
}

bool PutToolBack(Player& player) {
    for (const auto& car : CarsWaitingForHelp()) {
        // This flag marks the car whose pistol or gun the player holds. Using the same pump or
        // station again hands the tool back.
        if (!car->PlayerIsWhileHelping) continue;
        const Ref<game::ServicePoint> pump = car->TargetGasPump();
        player.Use(pump ? *pump : *car->TargetWashingStation());
        return true;
    }
    return false;
}

/// Furniture that fits nowhere near goes to the free floor before the counter.
bool EmptyHands(Player& player) {
    // The first action on offer wins, so a thing that can be both thrown and placed is thrown.
    for (const ActionType action :
         {ActionType::THROW, ActionType::PLACE, ActionType::PACK, ActionType::LEAVE}) {
        if (!FindAction(action)) continue;
        player.Perform(action);
        return true;
    }
    if (!game::InteractionSystem::Instance()->GetGrabbedObject()) return false;
    player.WalkTo(content::site::DoorPoint);
    // Sweeps the view in 17 directions, 10 degrees apart, until PLACE is on offer. The placing
    // itself is left to the next call, which finds the action in the list above.
    for (float yaw = -80; yaw <= 80 && !FindAction(ActionType::PLACE); yaw += 10) {
        player.LookAt(content::site::DoorPoint + engine::AngleAxis(yaw, engine::axis::Up) * Vec3(0, 1, 50));
        player.Wait(0.4);
    }
    return true;
}

}  // namespace

void GetBackToPlay(Player& player) {
    constexpr int MostSteps = 20;
    constexpr double ScreensSettle = 1;
    player.LetGo();
    for (int step = 0; step < MostSteps; ++step) {
        player.Wait(ScreensSettle);
        // Screens come first because the later helpers need the world within reach. A helper may
        // return true without having changed anything, so the step limit is what ends a hopeless
        // case.
        if (!CloseScreen(player) && !FinishPayment(player) && !PutToolBack(player) && !EmptyHands(player))
            return;
    }
    throw Stuck("There is no way back to ordinary play.");
}

}  // namespace driver
