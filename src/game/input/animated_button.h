#pragma once

#include "engine/canvas/controls.h"
#include "game/screens/widget_types.h"

namespace game {

/// A button that shrinks under the finger and clicks when it has sprung back, even if the finger has left it.
/// It ignores presses while it springs back, so it suits one-time actions and not counters. Inside a list a
/// drag scrolls instead of clicking.
class AnimatedButton final : public engine::Button, public engine::IDragHandler {
public:
    /// Ends a press: clicks, unless it was a drag.
    void HandleClick();

    void OnBeginDrag(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnEndDrag(const engine::PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnPress(const engine::PointerEvent&) override;
    void OnRelease() override;
    void OnClick() override {}
    void Punch();

    engine::Ref<engine::IDragHandler> _objectScrollRect;
    engine::Vec3 _baseButtonScale{1};
    bool pressCounts = false;
    bool _wasClicked = false;
    bool _isDragging = false;
};

}  // namespace game
