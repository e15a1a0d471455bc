/*
 * Builds a modal screen above the ones already open and lets the keyboard operate it. Open creates
 * the node, canvas and backdrop and then hands the layer to the caller's builder; from then on
 * ReadKeys runs once a frame and turns keys into focus moves, clicks or EscapePressed. The focus
 * is a reference to a control, not an index, so it survives controls being added or removed.
 */
#include "standins/ui/modal_layer.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "standins/ui/widgets.h"

namespace standins::ui {
namespace {

using engine::Key;

constexpr float LowestSortOrder = 10000;

// The first layer gets 10000, one opened over it 10001. Open calls this before it adds the new
// ModalLayer, so the topmost modal is still the one below.
float NextSortOrder() {
    const engine::Ref<engine::Modal> below = engine::Modal::Topmost();
    const auto canvas = below ? below->GetNode().Get<engine::Canvas>() : nullptr;
    return canvas ? canvas->SortOrder() + 1 : LowestSortOrder;
}

bool WasPressed(Key key, Key other) {
    return engine::Input().WasKeyPressed(key) || engine::Input().WasKeyPressed(other);
}

}  // namespace

ModalLayer::ModalLayer(bool pausesScene) : Modal(pausesScene) {
    Frame.Subscribe(this, &ModalLayer::ReadKeys);
}

ModalLayer& ModalLayer::Open(std::string name, bool pausesScene,
                             const std::function<void(ModalLayer&)>& build) {
    // Borrows the arguments by reference, so it must run before Open returns.
    const auto buildLayer = [&](Node& node) {
        MakeScreenCanvas(node, NextSortOrder());
        AddPanel(node, "Backdrop", {}, color::Well.WithAlpha(0.8f), 0).catchesPointer = true;
        build(node.Add<ModalLayer>(pausesScene));
    };
    return *engine::Instantiate({std::move(name), buildLayer}).Get<ModalLayer>();
}

void ModalLayer::Close() {
    GetNode().DestroyNow();
}

void ModalLayer::ReadKeys() {
    if (WasPressed(Key::Down, Key::Right)) {
        MoveFocus(1);
    } else if (WasPressed(Key::Up, Key::Left)) {
        MoveFocus(-1);
    } else if (engine::Input().WasKeyPressed(Key::Enter)) {
        // A first Enter only shows the ring, so that a stray one decides nothing.
        focused ? OperateFocused() : MoveFocus(1);
    } else if (engine::Input().WasKeyPressed(Key::Escape)) {
        EscapePressed.Raise();
    }
}

void ModalLayer::MoveFocus(int step) {
    auto controls = GetNode().GetAllInChildren<engine::Control>();
    // Filtered afresh on each move, so a control that has been disabled since is passed over.
    std::erase_if(controls, [](const auto& control) { return !control->IsInteractable(); });
    if (controls.empty()) return;
    if (step < 0) std::ranges::reverse(controls);
    // With A, B, C and the focus on C, a step of 1 runs off the end and wraps to A. A step of -1
    // searches C, B, A instead, so from A it wraps to C. Without a focus, or when the focused
    // control is no longer listed, the search starts at the front: A forwards, C backwards.
    auto next = std::ranges::find(controls, focused);
    if (next != controls.end()) ++next;
    focused = next == controls.end() ? controls.front() : *next;

    if (focusRing) focusRing->DestroyNow();
    engine::Image& ring = AddPanel(focused->GetNode(), "FocusRing", Inset(-8), engine::Color());
    ring.borderWidth = 4;
    ring.borderColor = color::Text;
    focusRing = ring.GetNode();
}

void ModalLayer::OperateFocused() const {
    // The control may have been disabled since the focus reached it. ReadKeys has already made
    // sure that there is one.
    if (!focused->IsActiveAndEnabled() || !focused->IsInteractable()) return;
    if (const auto button = focused.As<engine::Button>()) {
        // A handler may close the layer and destroy it, so nothing after this may touch its
        // members.
        button->Clicked.Raise();
    } else if (const auto toggle = focused.As<engine::Toggle>()) {
        toggle->SetOn(!toggle->IsOn());
    }
}

}  // namespace standins::ui
