#pragma once

#include "game/screens/base_ui_screen.h"

namespace game {

/// Asks whether the player likes the game. Game time stands still while it is open.
class RateMyAppScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> RateUsMessage;
    engine::Ref<engine::Node> AreYouHavingFunScreen;
    engine::Ref<engine::Node> HelpUsImproveScreen;
    engine::Ref<engine::Node> AwesomeScreen;

    void Show() override;
    void Hide() override;
    /// Shows one of the three panels.
    void ShowPanel(const engine::Node& panel);

    void RateUs();
    void HelpAndSupport();
    void CloseWithCooldown();
    void Close();
};

}  // namespace game
