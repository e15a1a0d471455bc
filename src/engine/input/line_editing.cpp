#include "engine/input/line_editing.h"

#include <cctype>
#include <cmath>

#include "base/utf8.h"
#include "engine/platform/application.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double CaretBlinkSeconds = 1;
/// The longest wait between the presses of a double click, as desktops have it by default.
constexpr double DoubleClickSeconds = 0.5;

/// Words are what lies between spaces and punctuation. Every byte of a code point beyond ASCII is of a
/// word, so that a place found byte by byte never falls inside a code point.
enum class Kind { Space, Mark, Word };

Kind KindOf(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x80 || std::isalnum(code)) return Kind::Word;
    return std::isspace(code) ? Kind::Space : Kind::Mark;
}

std::size_t SkipBack(std::string_view text, std::size_t place, auto matches) {
    while (place > 0 && matches(KindOf(text[place - 1]))) --place;
    return place;
}

std::size_t SkipOn(std::string_view text, std::size_t place, auto matches) {
    while (place < text.size() && matches(KindOf(text[place]))) ++place;
    return place;
}

bool IsWord(Kind kind) {
    return kind == Kind::Word;
}

bool IsNotWord(Kind kind) {
    return kind != Kind::Word;
}

/// The start of the word before the place, over the spaces and marks in between. A mark that sits on a
/// space goes with it.
std::size_t WordStartBefore(std::string_view text, std::size_t place) {
    return base::CharacterStartAt(text, SkipBack(text, SkipBack(text, place, IsNotWord), IsWord));
}

/// The end of the word after the place.
std::size_t WordEndAfter(std::string_view text, std::size_t place) {
    return ValidCaret(text, SkipOn(text, SkipOn(text, place, IsNotWord), IsWord));
}

/// Drops control characters, and a malformed byte becomes U+FFFD; a line break or a tab from the clipboard
/// becomes a space.
std::string Printable(std::string_view typed) {
    std::string kept;
    while (!typed.empty()) {
        const char32_t code = base::TakeCodePoint(typed);
        if (code == '\n' || code == '\t') kept += ' ';
        if (code >= ' ') base::AppendUtf8(kept, code);
    }
    return kept;
}

/// One keystroke's work on a line and its selection.
class LineEditor {
public:
    LineEditor(std::string& text, LineSelection& selection, std::size_t maxLength)
        : text(text), selection(selection), maxLength(maxLength) {}

    void Apply(const InputEvent& keystroke) {
        if (const auto* typed = std::get_if<TextInput>(&keystroke)) Insert(typed->text);
        if (const auto* press = std::get_if<KeyInput>(&keystroke)) Press(*press);
        if (const auto* edit = std::get_if<EditInput>(&keystroke)) Run(edit->command);
    }

private:
    void Press(const KeyInput& press) {
        const std::size_t caret = selection.caret;
        const bool byWord = press.held.control;
        const bool collapses = !press.held.shift && !byWord && !selection.IsEmpty();
        switch (press.key) {
            case Key::Left:
                if (collapses) return MoveTo(selection.Begin(), false);
                return MoveTo(byWord ? WordStartBefore(text, caret) : base::CharacterStartBefore(text, caret),
                              press.held.shift);
            case Key::Right:
                if (collapses) return MoveTo(selection.End(), false);
                return MoveTo(byWord ? WordEndAfter(text, caret) : base::CharacterEndAfter(text, caret),
                              press.held.shift);
            case Key::Home: return MoveTo(0, press.held.shift);
            case Key::End: return MoveTo(text.size(), press.held.shift);
            case Key::Backspace:
                if (!selection.IsEmpty()) return Replace({});
                return Erase(byWord ? WordStartBefore(text, caret) : base::CharacterStartBefore(text, caret),
                             caret);
            case Key::Delete:
                if (!selection.IsEmpty()) return Replace({});
                return Erase(caret,
                             byWord ? WordEndAfter(text, caret) : base::CharacterEndAfter(text, caret));
            default: return;
        }
    }

    void Run(EditCommand command) {
        switch (command) {
            case EditCommand::SelectAll: selection = {text.size(), 0}; return;
            case EditCommand::Copy: return Copy();
            case EditCommand::Cut: Copy(); return Replace({});
            case EditCommand::Paste: return Insert(App().Clipboard());
        }
    }

    void MoveTo(std::size_t place, bool widens) {
        selection = widens ? LineSelection{place, selection.anchor} : LineSelection::At(place);
    }

    void Copy() const {
        if (!selection.IsEmpty()) App().SetClipboard(text.substr(selection.Begin(), Selected()));
    }

    /// Puts as much of `typed` in place of the selection as the limit leaves room for.
    void Insert(std::string_view given) {
        const std::string typed = Printable(given);
        if (maxLength == 0) return Replace(typed);
        const std::size_t kept =
            base::CodePointCount(text) -
            base::CodePointCount(std::string_view(text).substr(selection.Begin(), Selected()));
        Replace(base::FirstCharacters(typed, maxLength - std::min(kept, maxLength)));
    }

    void Erase(std::size_t from, std::size_t to) {
        selection = {from, to};
        Replace({});
    }

    void Replace(std::string_view with) {
        const std::size_t begin = selection.Begin();
        text.replace(begin, Selected(), with);
        selection = LineSelection::At(begin + with.size());
    }

    std::size_t Selected() const { return selection.End() - selection.Begin(); }

    std::string& text;
    LineSelection& selection;
    std::size_t maxLength;
};

}  // namespace

std::string EditLine(std::string text, LineSelection& selection, const InputEvent& keystroke,
                     std::size_t maxLength) {
    selection = ValidSelection(text, selection);
    LineEditor(text, selection, maxLength).Apply(keystroke);
    return text;
}

bool EndsEditing(const InputEvent& keystroke) {
    const auto* press = std::get_if<KeyInput>(&keystroke);
    return press && (press->key == Key::Enter || press->key == Key::Escape);
}

std::size_t ValidCaret(std::string_view text, std::size_t caret) {
    if (caret > text.size()) return text.size();
    return base::IsCharacterBoundary(text, caret) ? caret : base::CharacterEndAfter(text, caret);
}

LineSelection ValidSelection(std::string_view text, LineSelection selection) {
    return {ValidCaret(text, selection.caret), ValidCaret(text, selection.anchor)};
}

LineSelection WordAt(std::string_view text, std::size_t place) {
    place = ValidCaret(text, place);
    if (text.empty()) return {};
    // A caret just after a word stands for it rather than for the space that follows.
    const bool wordBefore = place > 0 && IsWord(KindOf(text[place - 1]));
    const bool wordAfter = place < text.size() && IsWord(KindOf(text[place]));
    const Kind kind = wordBefore && !wordAfter ? Kind::Word : KindOf(text[std::min(place, text.size() - 1)]);
    const auto same = [kind](Kind other) { return other == kind; };
    return {ValidCaret(text, SkipOn(text, place, same)),
            base::CharacterStartAt(text, SkipBack(text, place, same))};
}

LineSelection SelectionAfterPress(std::string_view text, const LineSelection& selection, std::size_t place,
                                  bool secondPress, Modifiers held) {
    if (held.shift) return ValidSelection(text, {place, selection.anchor});
    return secondPress ? WordAt(text, place) : LineSelection::At(place);
}

std::size_t PlaceNearest(std::string_view text, float x, const std::function<float(std::size_t)>& caretX) {
    const auto isEnd = [&](std::size_t place) { return place == 0 || place == text.size(); };
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (const std::size_t place : base::CharacterBoundaries(text)) {
        // An end of the text wins a tie, since where directions meet at an end of the line another place can
        // stand there too. Otherwise the later place wins: the places inside a glyph of several characters
        // share its end.
        const float distance = std::abs(caretX(place) - x);
        if (distance < best || (distance == best && (isEnd(place) || !isEnd(nearest)))) {
            nearest = place;
            best = distance;
        }
    }
    return nearest;
}

bool IsCaretLit() {
    return std::fmod(Time().unscaledNow, CaretBlinkSeconds) < CaretBlinkSeconds / 2;
}

bool DoubleClicks::IsSecondPress(Vec2 point, float slip) {
    const double now = Time().unscaledNow;
    const bool second = now - lastTime <= DoubleClickSeconds && glm::distance(point, lastPoint) <= slip;
    lastTime = second ? -std::numeric_limits<double>::infinity() : now;
    lastPoint = point;
    return second;
}

}  // namespace engine
