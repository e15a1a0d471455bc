#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace game {

enum class OnScreenAllowedArea { WholeScreen, LeftSide, RightSide };

/// The middle line belongs to neither side.
bool IsScreenPointInAllowedArea(OnScreenAllowedArea area, engine::Vec2 point);

/// Pushes a gamepad stick by how far one finger has moved in this frame.
class OnScreenDragArea final : public engine::Component {
public:
    engine::Stick _controlPath = engine::Stick::Left;
    OnScreenAllowedArea _startDragAllowedArea = OnScreenAllowedArea::WholeScreen;
    engine::Vec2 _inputScale{1, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnFingerDown(const engine::Pointer& finger);
    void OnFingerMove(const engine::Pointer& finger);
    void OnFingerUp(const engine::Pointer& finger);
    void LetGo();
    void Write(engine::Vec2 value) const;

    std::optional<int> _currentFinger;
    engine::Vec2 _lastScreenPosition;
    std::int64_t _inputReceivedAtFrame = 0;
};

}  // namespace game
