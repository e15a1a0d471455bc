#pragma once

#include <functional>
#include <string>

#include "engine/canvas/modal.h"

namespace engine {
class Control;
}

namespace standins::ui {

/// A screen over all of the game's, which takes every input until it is closed. Besides the pointer, the
/// arrow keys move a ring among its buttons and switches and Enter operates the one inside. Frame hooks may
/// be paused, so what moves on it subscribes to `Frame` and uses real time.
class ModalLayer final : public engine::Modal {
public:
    explicit ModalLayer(bool pausesScene);

    /// Makes a root node of that name with a dimming backdrop, and lets `build` fill it.
    static ModalLayer& Open(std::string name, bool pausesScene,
                            const std::function<void(ModalLayer&)>& build);
    /// Destroys the node at once. A handler of one of its controls may call it.
    void Close();

    base::Event<> EscapePressed;

private:
    void ReadKeys();
    void MoveFocus(int step);
    void OperateFocused() const;

    engine::Ref<engine::Control> focused;
    engine::Ref<engine::Node> focusRing;
};

}  // namespace standins::ui
