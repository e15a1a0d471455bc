#pragma once

#include "game/screens/widget_types.h"

namespace game {

/// Shows how much of a car the player has washed.
class WashingProgressUI final : public engine::Component {
public:
    engine::Ref<engine::View> uiView;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> fillLabel;

    void Show();
    void Hide();
    /// `fill` is from 0 to 1.
    void Render(float fill);
};

}  // namespace game
