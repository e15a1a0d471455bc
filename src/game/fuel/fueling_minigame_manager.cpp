/*
 * Runs one fueling by hand at a time. `StartNew` draws a round price and works the wanted amount
 * out from it, `HandleHoldFuel` adds fuel for each held frame, and `FinishFueling` passes the
 * wanted and the done figures to the callback. The amount is the state that they share; the price
 * of what was fueled is worked out from it when asked.
 */
#include "game/fuel/fueling_minigame_manager.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/scene/time.h"
#include "game/cars/client_car.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_type.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/fueling_screen.h"

namespace game {
namespace {

constexpr int LeastTargetPrice = 40;
constexpr int MostTargetPrice = 100;
constexpr int TargetPriceStep = 5;
constexpr float StockWorthStep = 10;
constexpr float OverfillUnits = 10;
constexpr float PauseSeconds = 0.3f;

/// A round sum that the cistern can mostly cover.
float DrawTargetPrice(float stockWorth) {
    // Rounds down to tens: a stock worth 87 counts as 80, so a draw of 95 is cut to 80 while a
    // draw of 60 stands. A stock worth less than 40 still gives 40.
    const float covered = std::floor(stockWorth / StockWorthStep) * StockWorthStep;
    const int steps =
        base::Random().Range(LeastTargetPrice / TargetPriceStep, MostTargetPrice / TargetPriceStep + 1);
    // The smallest draw is 8 steps, exactly 40, so the upper bound never falls below the lower
    // one, as `std::clamp` requires.
    return std::clamp<float>(covered, LeastTargetPrice, static_cast<float>(steps * TargetPriceStep));
}

/// The flow slows down near the target, on either side of it.
float FlowAt(float unitsFromTarget) {
    if (unitsFromTarget >= 5) return 1;
    if (unitsFromTarget >= 2.5f) return 0.5f;
    return unitsFromTarget >= 1 ? 0.25f : 0.1f;
}

}  // namespace

void FuelingMinigameManager::StartNew(ClientCar& car, game::FuelType& fuel,
                                      std::function<void(const FinishContext&)> finished) {
    clientCar = car;
    fuelType = &fuel;
    onFinish = std::move(finished);
    fueledAmount = 0;
    stopped = false;

    const float unitPrice = fuel.MyStorePrice();
    const float stock = CisternsManager::Instance()->FindCisternWithFuelType(&fuel)->FillAmount();
    targetFuelPrice = DrawTargetPrice(stock * unitPrice);
    targetFuelAmount =
        static_cast<float>(base::RoundHalfEven(static_cast<double>(targetFuelPrice) / unitPrice, 2));
    MainUi().FuelingScreen->Show();
}

void FuelingMinigameManager::HandleHoldFuel(float holdMultiplier) {
    if (IsPaused()) return;
    if (fueledAmount < MaxFuelAmount()) {
        const float flow = FlowAt(std::abs(targetFuelAmount - fueledAmount));
        fueledAmount += flow * (engine::Time().delta * fuelingSpeed) * holdMultiplier;
    } else {
        OnExcededMaxAmount.Raise();
    }
    // `stopped` stays set until the next game, so the flow pauses once and the player can then go
    // on to overfill.
    if (!stopped && fueledAmount > targetFuelAmount) {
        stopped = true;
        stoppedTime = engine::Time().now;
    }
}

bool FuelingMinigameManager::IsPaused() const {
    return stopped && engine::Time().now <= stoppedTime + PauseSeconds;
}

float FuelingMinigameManager::MaxFuelAmount() const {
    return targetFuelAmount + OverfillUnits;
}

float FuelingMinigameManager::GetFueledAmountPrice() const {
    return fuelType ? fueledAmount * fuelType->MyStorePrice() : 0;
}

void FuelingMinigameManager::FinishFueling() {
    // Emptying `onFinish` before the call makes a second finish do nothing, and a game started
    // from within the callback keeps its own handler.
    if (const auto finished = std::exchange(onFinish, nullptr)) {
        finished({targetFuelAmount, fueledAmount, targetFuelPrice, GetFueledAmountPrice()});
    }
}

}  // namespace game
