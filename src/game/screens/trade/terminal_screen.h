#pragma once

#include <string>

#include "game/screens/base_ui_screen.h"

namespace game {

enum class TerminalButtonType { NUMBER, DOT, BACKSPACE };

/// The card terminal on which the player types the amount due.
class TerminalScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Label> Payment;

    void Show() override;
    void HandleButton(TerminalButtonType type, int number);
    void UpdateVal();
    void ConfirmPayment();

private:
    std::string currentValue;
};

/// A key of the terminal that it stands under.
class TerminalButton final : public engine::Component {
public:
    int Number = 1;
    TerminalButtonType ButtonType = TerminalButtonType::NUMBER;
    engine::Ref<engine::Label> Label;  ///< Only a number key needs one.

    void HandlePressed();

private:
    void OnStart() override;

    engine::Ref<game::TerminalScreen> TerminalScreen;
};

}  // namespace game
