#include "engine/input/line_editing.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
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

std::string Printable(std::string typed) {
    std::erase_if(typed, [](unsigned char byte) { return byte < ' '; });
    return typed;
}

}  // namespace

std::string EditLine(std::string text, std::size_t& caret, const InputEvent& keystroke,
                     std::size_t maxLength) {
    caret = ValidCaret(text, caret);
    const auto replace = [&](std::size_t from, std::size_t to, std::string_view with) {
        text.replace(from, to - from, with);
        caret = from + with.size();
    };
    if (const auto* input = std::get_if<TextInput>(&keystroke)) {
        const std::string typed = Printable(input->text);
        const std::size_t room =
            maxLength == 0 ? typed.size() : maxLength - std::min(base::CodePointCount(text), maxLength);
        replace(caret, caret, base::FirstCodePoints(typed, room));
    } else if (const auto* press = std::get_if<KeyInput>(&keystroke)) {
        switch (press->key) {
            case Key::Left: caret = StepBack(text, caret); break;
            case Key::Right: caret = StepOn(text, caret); break;
            case Key::Home: caret = 0; break;
            case Key::End: caret = text.size(); break;
            case Key::Backspace: replace(StepBack(text, caret), caret, {}); break;
            case Key::Delete: replace(caret, StepOn(text, caret), {}); break;
            default: break;
        }
    }
    return text;
}

bool EndsEditing(const InputEvent& keystroke) {
    const auto* press = std::get_if<KeyInput>(&keystroke);
    return press && (press->key == Key::Enter || press->key == Key::Escape);
}

std::size_t ValidCaret(std::string_view text, std::size_t caret) {
    return caret > text.size() || IsInsideCodePoint(text, caret) ? text.size() : caret;
}

bool IsCaretLit() {
    return std::fmod(Time().unscaledNow, CaretBlinkSeconds) < CaretBlinkSeconds / 2;
}

}  // namespace engine
