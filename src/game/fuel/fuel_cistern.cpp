/*
 * Keeps the stock of one cistern and uses a single bar for both the stock and the progress of
 * unloading. Hold clamps and draws, and SetFillAmount adds the event and an optional save.
 * StartFilling runs a timed tween, and the stock grows only when that ends.
 */
#include "game/fuel/fuel_cistern.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "engine/tween/tween.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/tanker.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"

namespace game {

base::Event<FuelType*>& FuelCistern::FillAmountChanged() {
    // The local type gives this event a static of its own, apart from FillingEnd, which has the
    // same base.
    struct Changed : base::Event<game::FuelType*> {};
    return base::Static<Changed>();
}

base::Event<FuelType*>& FuelCistern::FillingEnd() {
    struct Ended : base::Event<game::FuelType*> {};
    return base::Static<Ended>();
}

void FuelCistern::SetFillAmount(float amount, bool save) {
    Hold(amount);
    FillAmountChanged().Raise(FuelType);
    if (save) CisternsManager::Instance()->SaveCisterns();
}

void FuelCistern::Hold(float amount) {
    fillAmount = std::clamp(amount, 0.f, capacity);
    ShowProgress(FillRatio());
}

void FuelCistern::ShowProgress(float share) {
    worldCanvas->SetActive(true);
    progressBar->SetFillAmount(share);
}

void FuelCistern::StartFilling(Tanker& source, const FuelOrderData& order) {
    tanker = source;
    ShowProgress(0);
    engine::tween::Value(
        *this, [] { return 0.f; }, [this](float share) { ShowProgress(share); }, 1, fillDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, delivered = order.Capacity()] { EndFilling(static_cast<float>(delivered)); });
}

void FuelCistern::EndFilling(float delivered) {
    // What does not fit is lost: at a capacity of 500, a stock of 300 and a load of 400 give 500.
    Hold(fillAmount + delivered);
    CisternsManager::Instance()->SaveCisterns();
    FuelOrdersManager::Instance()->RegisterCompletedDelivery();
    FillAmountChanged().Raise(FuelType);
    FillingEnd().Raise(FuelType);
    // The reference is cleared before the tanker is told to leave, so IsFilling is already false
    // during that call.
    std::exchange(tanker, nullptr)->StartMoveOutOfCity();
}

void FuelCistern::OnInteractionAction(InteractionSystem&) {
    MainUi().ShopScreen->ShowFuelSupplies();
}

}  // namespace game
