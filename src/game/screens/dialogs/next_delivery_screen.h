#pragma once

#include "game/screens/base_ui_screen.h"

namespace game {

struct CartEntry;

/// The panel that counts down to the next stock delivery and offers to hurry it.
class NextDeliveryScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> TimeLabel;
    engine::Ref<engine::Label> premiumPrice;
    engine::Ref<engine::Node> premiumSpeed;
    engine::Ref<engine::Node> advertSpeed;
    engine::Ref<engine::View> DeliveryReady;
    engine::Ref<engine::View> DeliveryWaiting;  ///< Says that boxes wait for room on the pad.

    void Show() override;
    /// Null when no order is pending; the panel then goes a moment later.
    void UpdateNextDelivery(const CartEntry* order);
    void UpdateRemainingTime(float seconds);
    void ShowDeliveryReady();
    /// Keeps the panel up while it is shown, even with no order pending.
    void ShowDeliveryWaiting(bool waiting);
    void SpeedUpPremium();
    void SpeedUpAdvert();

private:
    void ShowSpeedUpButtons(bool shown);
    engine::Routine HideWhenIdle();
    engine::Routine HideDeliveryReady();

    bool counting = false;
    bool waiting = false;
    int premiumVal = 0;
};

}  // namespace game
