#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "game/screens/base_ui_screen.h"

namespace game {

/// The pump's counters and the button that the player holds to fuel a car.
class FuelingScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> fuelTypeNameLabel;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> amountLabel;
    engine::Ref<engine::Label> infoLabel;
    engine::Ref<engine::Label> unitLabel;
    engine::Color goodInfoColor = engine::colors::Green;
    engine::Color badInfoColor = engine::colors::Red;
    engine::Ref<engine::Node> refuelButton;

    void Show() override;
    void RenderLabels();

    /// For the press of the hold button.
    void RefuelButtonClick();
    void RefuelButtonUp();
    void HideRefuelButton();
    void FinishButtonClick();

private:
    void OnFrame() override;
    void RefuelButtonHolding();
    void ShowInfo(std::string_view key, engine::Color color);

    bool warningShown = false;
    bool bumpedWhileTargetAmount = false;
    bool isHolding = false;
    double startHoldTime = 0;
};

}  // namespace game
