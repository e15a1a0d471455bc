/*
 * Edits one line of text and shows it through a `Label`. Pointer events set the focus and the
 * selection, and `OnFrame` feeds keystrokes through `EditLine` into `SetText`. `Arrange` carries
 * text, caret and highlight over to the label, so the label never holds state of its own. The
 * keyboard is captured for as long as the field has the focus.
 */
#include <algorithm>

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// How far apart the presses of a double click may be.
constexpr float DoubleClickSlipInches = 0.05f;

}  // namespace

const std::string& TextField::Text() const {
    return text;
}

void TextField::SetText(std::string value, Notify notify) {
    if (value == text) return;
    text = value;
    selection = focused ? ValidSelection(text, selection) : LineSelection::At(text.size());
    Arrange();
    // Passes the local copy, which stays the same even if a handler sets the text again.
    if (notify == Notify::Yes) Changed.Raise(value);
}

void TextField::SelectAll() {
    // Keystrokes of the frame that gave the focus are not typed into the field: focused in frame
    // 100, it reads from 101. A field already being edited goes on without a break.
    if (!focused) keysFromFrame = Time().frame + 1;
    SetFocused(true);
    selection = {text.size(), 0};
    Arrange();
}

void TextField::Arrange() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (!label) return;
    label->style.rich = false;
    label->style.wrap = false;
    label->style.asTyped = true;
    if (label->Text() != text) label->SetText(text);
    // A selection is shown by its highlight alone, without a caret.
    const bool lit = focused && selection.IsEmpty() && IsCaretLit();
    label->caret = lit ? std::optional(selection.caret) : std::nullopt;
    label->highlight = focused ? Label::Span{selection.Begin(), selection.End()} : Label::Span{};
}

void TextField::OnPress(const PointerEvent& event) {
    SetFocused(true);
    const std::size_t place = PlaceAt(event.pressPosition);
    // The slip is in pixels here: 0.05 inches at 160 dpi are 8.
    const bool secondPress = clicks.IsSecondPress(event.pressPosition, DoubleClickSlipInches * Screen().dpi);
    selection = SelectionAfterPress(text, selection, place, secondPress, event.pressedWith);
    Arrange();
}

void TextField::OnDrag(const PointerEvent& event) {
    // The focus can go while the pointer is still down. Below, only the caret's end of the
    // selection moves.
    if (!focused) return;
    selection.caret = PlaceAt(event.position);
    Arrange();
}

void TextField::OnFrame() {
    // Comes before the keys, so a field that loses the focus here takes none of this frame's.
    if (focused && (WasPressedElsewhere() || !IsOnShow(GetNode()) || !IsInteractable())) SetFocused(false);
    if (Time().frame < keysFromFrame) return;
    for (const InputEvent& stroke : Input().Keystrokes()) {
        // Asked again for each stroke, as a `Changed` handler may have taken the focus away.
        if (!focused) return;
        if (EndsEditing(stroke)) return SetFocused(false);
        SetText(EditLine(text, selection, stroke, maxLength));
    }
}

void TextField::OnDisable() {
    SetFocused(false);
}

void TextField::SetFocused(bool value) {
    // Reports real changes only, so disabling an unfocused field does not release a capture that
    // another one holds.
    if (std::exchange(focused, value) != value) Input().SetKeyboardCaptured(value);
}

bool TextField::WasPressedElsewhere() const {
    // Reads the pointers directly, since a press elsewhere sends this field no event.
    return std::ranges::any_of(Input().Pointers(), [this](const Pointer& pointer) {
        return pointer.wentDown && !RectOf(GetNode()).Contains(pointer.pressPosition);
    });
}

std::size_t TextField::PlaceAt(Vec2 screenPoint) const {
    if (!label) return text.size();
    // Only x matters on a single line. It is taken in the label's space, where `CaretAt` answers
    // too.
    const float x = RectOf(label->GetNode()).ScreenToLocal(screenPoint).x;
    return PlaceNearest(text, x, [this](std::size_t place) { return label->CaretAt(place).x; });
}

}  // namespace engine
