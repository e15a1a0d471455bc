#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "engine/input/input.h"

// What every text field does with the keyboard and the pointer. A place in the text is a byte of it, and the
// caret steps over whole characters, so that a flag or a joined emoji goes at one stroke.
namespace engine {

/// The caret, and the other end of the selection, which stays put while Shift widens it. Nothing is selected
/// when both are at one place.
struct LineSelection {
    std::size_t caret = 0;
    std::size_t anchor = 0;

    bool IsEmpty() const { return caret == anchor; }
    std::size_t Begin() const { return std::min(caret, anchor); }
    std::size_t End() const { return std::max(caret, anchor); }
    /// The caret alone, at `place`.
    static LineSelection At(std::size_t place) { return {place, place}; }

    bool operator==(const LineSelection&) const = default;
};

/// The text after one keystroke; moves the selection. Typing and pasting replace what is selected, and
/// copying and pasting use `App()`'s clipboard. `maxLength` counts code points, and 0 is no limit.
std::string EditLine(std::string text, LineSelection& selection, const InputEvent& keystroke,
                     std::size_t maxLength = 0);
bool EndsEditing(const InputEvent& keystroke);
/// The end of the text for a caret that lies beyond it, and the end of the character for one inside a
/// character of several code points.
std::size_t ValidCaret(std::string_view text, std::size_t caret);
LineSelection ValidSelection(std::string_view text, LineSelection selection);
/// The word, or the run of spaces or of punctuation, at that place; the caret at its end.
LineSelection WordAt(std::string_view text, std::size_t place);
/// The selection after a press at `place`: widened to it with Shift, the word there on the second press of a
/// double click, else the caret alone there.
LineSelection SelectionAfterPress(std::string_view text, const LineSelection& selection, std::size_t place,
                                  bool secondPress, Modifiers held);
/// The place in the text whose caret lies nearest to `x`, where `caretX` tells where each caret would lie.
/// For a point beyond either end of a line that is the whole text, that is the start or the end of the text,
/// whichever stands there.
std::size_t PlaceNearest(std::string_view text, float x, const std::function<float(std::size_t)>& caretX);
/// The phase of the caret's blinking.
bool IsCaretLit();

/// Tells the second press of a double click from a press of its own.
class DoubleClicks {
public:
    /// True when this press comes soon after the last and within `slip` of it, in any unit. A third press
    /// starts again.
    bool IsSecondPress(Vec2 point, float slip);

private:
    double lastTime = -std::numeric_limits<double>::infinity();
    Vec2 lastPoint;
};

}  // namespace engine
