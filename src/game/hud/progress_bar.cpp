/*
 * Passes fractions to a fill image, shows the hold ring between the start and end of a hold, and
 * switches an image between two colours.
 */
#include "game/hud/progress_bar.h"

#include "engine/canvas/graphics.h"
#include "engine/scene/node.h"

namespace game {

void ProgressBar::UpdateValue(float fraction) {
    ImageFill->SetFillAmount(fraction);
}

void HoldControl::StartHold() {
    GetNode().SetActive(true);
    // A new hold begins empty and not at the fraction where the last one ended.
    UpdateVal(0);
}

void HoldControl::UpdateVal(float fraction) {
    progress->UpdateValue(fraction);
}

void HoldControl::EndHold() {
    GetNode().SetActive(false);
}

bool HoldControl::IsVisible() const {
    return GetNode().IsActiveInHierarchy();
}

void ToggleColorComponent::SetActive() {
    image->color = activeColor;
}

void ToggleColorComponent::SetInactive() {
    image->color = inactiveColor;
}

}  // namespace game
