#pragma once

#include "engine/math/color.h"
#include "game/screens/widget_types.h"

namespace game {

/// An image filled to a fraction.
class ProgressBar final : public engine::Component {
public:
    engine::Ref<engine::Image> ImageFill;

    void UpdateValue(float fraction);
};

/// The ring that fills during a long press.
class HoldControl final : public engine::Component {
public:
    engine::Ref<ProgressBar> progress;

    void StartHold();
    void UpdateVal(float fraction);
    void EndHold();
    bool IsVisible() const;
};

/// Gives an image one of two colours.
class ToggleColorComponent final : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Color activeColor;
    engine::Color inactiveColor;

    void SetActive();
    void SetInactive();
};

}  // namespace game
