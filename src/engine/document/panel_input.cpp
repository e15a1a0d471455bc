/*
 * Turns one frame of pointer, wheel and key input into calls on the elements of a tree. Handle
 * picks what lies under the pointer, then serves the wheel, a new press, movement, typing and at
 * last the release. A press remembers two targets, one for a click and one for a drag, and once
 * the drag begins the click is dropped. Both are weak pointers, so they do not keep a removed
 * element alive, while the focused field is held strongly until the focus changes.
 */
#include "engine/document/panel_input.h"

#include "engine/document/scrolling.h"
#include "engine/input/line_editing.h"

namespace engine::document {
namespace {

/// In panel units: how far a click may slip before it is a drag, and how far a notch of the wheel scrolls.
constexpr float ClickSlip = 8;
constexpr float WheelStep = 60;

// The first match settles it: if that element is disabled the result is null, and no enabled
// ancestor is tried.
template <class Test>
ElementPtr Nearest(const ElementPtr& start, Test test) {
    for (Element* element = start.get(); element; element = element->Parent()) {
        if (test(*element)) return element->IsEnabledInHierarchy() ? element->shared_from_this() : nullptr;
    }
    return nullptr;
}

ElementPtr NearestClickable(const ElementPtr& start) {
    return Nearest(start, [](const Element& element) { return element.TakesClicks(); });
}

bool IsOnShow(const Element& element, const Element& root) {
    if (element.computed.scale == 0) return false;
    return &element == &root || (element.Parent() && IsOnShow(*element.Parent(), root));
}

void TurnWheel(const ElementPtr& hit) {
    const ElementPtr found = Nearest(hit, [](Element& element) { return dynamic_cast<Scroller*>(&element); });
    if (found) static_cast<Scroller&>(*found).ScrollBy(-Input().Wheel() * WheelStep);
}

}  // namespace

ElementPtr Pick(const ElementPtr& root, Vec2 panelPoint) {
    const Computed& computed = root->computed;
    if (computed.scale == 0 || computed.style.visibility == Visibility::Hidden) return nullptr;
    const bool inside = computed.bounds.Contains(panelPoint);
    if (!inside && computed.style.overflow == Overflow::Hidden) return nullptr;
    const auto children = root->Hierarchy();
    // Later children are painted on top, so they are asked first. A child that sticks out of its
    // parent can still be hit, unless the parent hides its overflow.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ElementPtr hit = Pick(*child, panelPoint)) return hit;
    }
    return inside && root->pickable ? root : nullptr;
}

bool PanelInput::Handle(ElementPtr root, const ToPanel& toPanel) {
    const Pointer pointer = Input().Primary();
    const ElementPtr underPointer = Pick(root, toPanel(pointer.position));
    const ElementPtr clickable = NearestClickable(underPointer);
    const bool isWidget =
        clickable && (dynamic_cast<Button*>(clickable.get()) || dynamic_cast<Toggle*>(clickable.get()));
    hovered = isWidget ? clickable : nullptr;

    // The pointer may have moved on since the press, so this is a second pick, made before the
    // wheel or the press changes anything.
    const ElementPtr hit = pointer.wentDown ? Pick(root, toPanel(pointer.pressPosition)) : nullptr;
    const bool scrolls = underPointer && Input().Wheel() != 0;
    if (scrolls) TurnWheel(underPointer);
    if (pointer.wentDown) Press(hit, toPanel(pointer.pressPosition), pointer.pressedWith);
    // A press without movement comes here too, so that a DragStart::AtOnce target gets its first
    // Drag.
    if (pointer.wentDown || pointer.delta != Vec2()) Move(pointer, toPanel);
    Type(*root);
    if (!pointer.held) {
        const bool clicks = pointer.wentUp && !pointer.cancelled && clickable && clickable == pressed.lock();
        pressed.reset();
        dragged.reset();
        // The press is cleared before this, so whatever the click sets off finds none under way.
        if (clicks) clickable->Click();
    }
    return hit || scrolls;
}

void PanelInput::Reset() {
    // Must come before the members are wiped, or the field would stay focused and the keyboard
    // captured.
    Focus(nullptr);
    *this = {};
}

void PanelInput::Press(const ElementPtr& hit, Vec2 panelPoint, Modifiers held) {
    pressed = NearestClickable(hit);
    dragged = Nearest(hit, [](const Element& element) { return element.TakesDrags() != DragStart::Never; });
    isDragging = false;
    Focus(std::dynamic_pointer_cast<TextField>(pressed.lock()));
    if (focused) focused->Press(panelPoint, held);
}

void PanelInput::Move(const Pointer& pointer, const ToPanel& toPanel) {
    const ElementPtr target = dragged.lock();
    if (!target) return;
    const Vec2 point = toPanel(pointer.position);
    // Once set, this holds for the rest of the press, even if the pointer returns to where it
    // started.
    isDragging |= target->TakesDrags() == DragStart::AtOnce ||
                  glm::distance(point, toPanel(pointer.pressPosition)) > ClickSlip;
    if (!isDragging) return;
    pressed.reset();
    target->Drag(point, point - toPanel(pointer.position - pointer.delta));
}

void PanelInput::Focus(const std::shared_ptr<TextField>& field) {
    if (field == focused) return;
    if (focused) focused->SetFocused(false);
    focused = field;
    if (focused) focused->SetFocused(true);
    Input().SetKeyboardCaptured(focused != nullptr);
}

void PanelInput::Type(const Element& root) {
    if (focused && (!IsOnShow(*focused, root) || !focused->IsEnabledInHierarchy())) Focus(nullptr);
    for (const InputEvent& keystroke : Input().Keystrokes()) {
        if (EndsEditing(keystroke)) Focus(nullptr);
        // The copy keeps the field alive during Edit. A keystroke that ends editing has just
        // cleared `focused`, so it does not reach the field.
        if (const auto field = focused) field->Edit(keystroke);
    }
}

}  // namespace engine::document
