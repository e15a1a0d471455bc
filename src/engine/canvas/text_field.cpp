#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double CaretBlinkSeconds = 1;

bool IsInsideCodePoint(std::string_view text, std::size_t byte) {
    return byte > 0 && byte < text.size() && (text[byte] & 0xC0) == 0x80;
}

std::size_t StepBack(std::string_view text, std::size_t byte) {
    if (byte > 0) --byte;
    while (IsInsideCodePoint(text, byte)) --byte;
    return byte;
}

std::size_t StepOn(std::string_view text, std::size_t byte) {
    return byte + base::FirstCodePoints(text.substr(byte), 1).size();
}

}  // namespace

const std::string& TextField::Text() const {
    return text;
}

void TextField::SetText(std::string value, Notify notify) {
    if (value == text) return;
    text = value;
    if (!focused || caret > text.size() || IsInsideCodePoint(text, caret)) caret = text.size();
    Arrange();
    if (notify == Notify::Yes) Changed.Raise(value);
}

void TextField::Arrange() {
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (!label) return;
    label->style.rich = false;
    label->style.wrap = false;
    if (label->Text() != text) label->SetText(text);
    const bool lit = focused && std::fmod(Time().unscaledNow, CaretBlinkSeconds) < CaretBlinkSeconds / 2;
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
        if (const auto* typed = std::get_if<TextInput>(&stroke)) Type(typed->text);
        if (const auto* key = std::get_if<KeyInput>(&stroke)) Edit(key->key);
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

void TextField::Type(std::string_view typed) {
    std::string printable(typed);
    std::erase_if(printable, [](unsigned char byte) { return byte < ' '; });
    const std::size_t room =
        maxLength == 0 ? printable.size() : maxLength - std::min(base::CodePointCount(text), maxLength);
    Replace(caret, caret, base::FirstCodePoints(printable, room));
}

void TextField::Edit(Key key) {
    switch (key) {
        case Key::Left: caret = StepBack(text, caret); break;
        case Key::Right: caret = StepOn(text, caret); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = text.size(); break;
        case Key::Backspace: Replace(StepBack(text, caret), caret, {}); break;
        case Key::Delete: Replace(caret, StepOn(text, caret), {}); break;
        case Key::Enter:
        case Key::Escape: SetFocused(false); break;
        default: break;
    }
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    caret = from + with.size();
    SetText(std::string(text).replace(from, to - from, with));
}

}  // namespace engine
