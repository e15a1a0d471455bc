#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"

// What every text field does with the keyboard. A caret is a byte of the text.
namespace engine {

/// The text after one keystroke; moves the caret. `maxLength` counts code points, and 0 is no limit.
std::string EditLine(std::string text, std::size_t& caret, const InputEvent& keystroke,
                     std::size_t maxLength = 0);
bool EndsEditing(const InputEvent& keystroke);
/// The end of the text for a caret that lies beyond it or inside a code point.
std::size_t ValidCaret(std::string_view text, std::size_t caret);
/// The phase of the caret's blinking.
bool IsCaretLit();

}  // namespace engine
