#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/screens/base_ui_screen.h"

namespace game {

/// The cash drawer from which the player counts out a client's change.
class GiveChangeScreen final : public BaseUIScreen {
public:
    std::vector<engine::Ref<engine::Node>> MoneyObjects;

    void Show() override;
    void ResetChange();
    void CofirmChange();
};

/// One note or coin of the drawer.
class ChangeButton final : public engine::Component {
public:
    int ChangeVal = 1;
    bool Dollars = true;  ///< Otherwise `ChangeVal` is in cents.
    engine::Ref<engine::Label> Label;
    engine::Template MoneyTemplate;  ///< The model laid on the checkout's pile.

    float GetChangeValue() const;
    void GiveChange();

private:
    void OnStart() override;
};

}  // namespace game
