/*
 * Keeps the delivery countdown and the speed-up buttons of one supply current. The base widget
 * picks the order manager by `supply` and calls the virtual `Render` on order events and on a
 * timer. The derived widgets read the manager afresh on each draw, and the only drawn value they
 * keep is the premium price.
 */
#include "game/screens/shop/order_status.h"

#include "engine/canvas/graphics.h"
#include "engine/localization/localization.h"
#include "engine/scene/time.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/tankers_manager.h"
#include "game/manager/game_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"
#include "game/wash/cleaning_fluid_orders_manager.h"

namespace game {

SupplyOrders& SupplyOrderWidget::Orders() const {
    if (supply == Supply::Fuel) return *FuelOrdersManager::Instance();
    return *CleaningFluidOrdersManager::Instance();
}

void SupplyOrderWidget::OnCreate() {
    GameManager::PostInitialized().Subscribe(this, &SupplyOrderWidget::Render);
}

// These events belong to the manager instances, whereas the one in `OnCreate` is static and needs
// no instance.
void SupplyOrderWidget::OnStart() {
    Orders().OnOrderStarted.Subscribe(this, &SupplyOrderWidget::Render);
    Orders().OnOrderEnded.Subscribe(this, &SupplyOrderWidget::Render);
}

void SupplyOrderWidget::OnFrame() {
    constexpr float RenderInterval = 0.5f;
    timer += engine::Time().delta;
    // With frames of 0.2 s the timer reads 0.2, 0.4, then 0.6, and the third frame draws. The
    // surplus 0.1 is dropped by the reset, so the interval is a minimum.
    if (timer <= RenderInterval) return;
    timer = 0;
    Render();
}

void OrderStatus::Render() {
    speedUpButtonsGroup->SetActive(Orders().HasActiveOrder());
    UpdatePremiumVal();
}

void OrderStatus::UpdatePremiumVal() {
    // Stored because a click on the premium button charges this same value, the one on the label.
    premiumVal = SpeedUpPrice(Orders().RemainTime());
    premiumPrice->SetText(PremiumText(premiumVal));
}

void OrderStatus::OnSpeedUpAdsClick() {
    PlayUi(UIClipType::CLICK);
    // The order may have ended since the last draw, while the buttons were still showing.
    if (!Orders().HasActiveOrder()) return;
    GameManager::Instance()->ShowRewarded(supply == Supply::Fuel
                                              ? RewardedType::SPEED_UP_FUEL_DELIVERY
                                              : RewardedType::SPEED_UP_CLEANING_FLUID_DELIVERY,
                                          0);
}

void OrderStatus::OnSpeedUpPremiumClick() {
    PlayUi(UIClipType::CLICK);
    if (Orders().HasActiveOrder()) TryBuyWithPremium(premiumVal, [this] { Orders().SpeedupCurrentOrder(); });
}

void OrderTimeElement::OnEnable() {
    engine::Strings().LanguageChanged.Subscribe(this, &OrderTimeElement::Render);
}

void OrderTimeElement::OnDisable() {
    engine::Strings().LanguageChanged.Unsubscribe(this);
}

void OrderTimeElement::Render() {
    // A running order takes precedence: the truck is looked at only when there is no countdown to
    // show.
    if (Orders().HasActiveOrder()) return label->SetText(NextDeliveryText(Orders().RemainTime()));
    label->SetText(Localized(IsTruckComing() ? "UI_SUPPLIER_ON_THE_WAY" : "UI_NO_INCOMING_DELIVERY"));
}

bool OrderTimeElement::IsTruckComing() const {
    const TankersManager& trucks = *TankersManager::Instance();
    return supply == Supply::Fuel ? trucks.HasAnyTankerIncomingOrTankingCistern()
                                  : trucks.HasAnyWashingStationFillerIncomingOrTanking();
}

}  // namespace game
