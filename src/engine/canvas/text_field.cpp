#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/input/line_editing.h"
#include "engine/scene/node.h"

namespace engine {

const std::string& TextField::Text() const {
    return text;
}

void TextField::SetText(std::string value, Notify notify) {
    if (value == text) return;
    text = value;
    caret = focused ? ValidCaret(text, caret) : text.size();
    Arrange();
    if (notify == Notify::Yes) Changed.Raise(value);
}

void TextField::Arrange() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (!label) return;
    label->style.rich = false;
    label->style.wrap = false;
    if (label->Text() != text) label->SetText(text);
    const bool lit = focused && IsCaretLit();
    label->caret = lit ? std::optional(caret) : std::nullopt;
}

void TextField::OnClick() {
    caret = text.size();
    SetFocused(true);
}

void TextField::OnFrame() {
    if (focused && (WasPressedElsewhere() || !IsOnShow(GetNode()) || !IsInteractable())) SetFocused(false);
    for (const InputEvent& stroke : Input().Keystrokes()) {
        if (!focused) return;
        if (EndsEditing(stroke)) return SetFocused(false);
        SetText(EditLine(text, caret, stroke, maxLength));
    }
}

void TextField::OnDisable() {
    SetFocused(false);
}

void TextField::SetFocused(bool value) {
    if (std::exchange(focused, value) != value) Input().SetKeyboardCaptured(value);
}

bool TextField::WasPressedElsewhere() const {
    return std::ranges::any_of(Input().Pointers(), [this](const Pointer& pointer) {
        return pointer.wentDown && !RectOf(GetNode()).Contains(pointer.pressPosition);
    });
}

}  // namespace engine
