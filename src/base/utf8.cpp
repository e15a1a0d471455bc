/*
 * Decodes and encodes UTF-8, converts it to and from UTF-16, and finds where the characters that a
 * reader sees begin and end. `TakeCodePoint` is the one decoder: the counting, cutting and
 * boundary functions all step through a shrinking view with it, so they agree on how malformed
 * bytes are split. The functions that look up a character's edge compute the boundaries of the
 * whole text at each call, so a caller with many places to look up does better to keep the result
 * of `CharacterBoundaries`.
 */
#include "base/utf8.h"

#include <algorithm>
#include <bit>

namespace base {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogate = 0xD800;
constexpr char32_t LowSurrogate = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
/// The smallest code point that needs as many bytes as the index.
constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, FirstPaired};

bool IsValid(char32_t c) {
    // Clearing the low 11 bits takes all of 0xD800 to 0xDFFF, both kinds of surrogate, to 0xD800.
    return c <= 0x10FFFF && (c & ~0x7FFu) != HighSurrogate;
}
bool IsSurrogateOf(char32_t kind, char32_t unit) {
    return (unit & ~0x3FFu) == kind;
}
std::size_t Utf16Units(char32_t c) {
    return c >= FirstPaired ? 2 : 1;
}

/// Code points that belong to the character before them: combining marks of the common scripts, the joiner,
/// variation selectors, skin tones and emoji tags.
constexpr CodePointRange Continuing[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x0900, 0x0903},
    {0x093A, 0x093C},   {0x093E, 0x094F},   {0x0951, 0x0957},   {0x0962, 0x0963}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},   {0x200D, 0x200D},   {0x20D0, 0x20FF},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};

constexpr char32_t Joiner = 0x200D;
constexpr char32_t Virama = 0x094D;
/// The Devanagari consonants, which a virama joins to the one before into a conjunct.
constexpr CodePointRange Consonants[] = {{0x0915, 0x0939}, {0x0958, 0x095F}, {0x0978, 0x097F}};
constexpr CodePointRange RegionalIndicators[] = {{0x1F1E6, 0x1F1FF}};

bool IsRegionalIndicator(char32_t codePoint) {
    return IsInRanges(codePoint, RegionalIndicators);
}

}  // namespace

bool IsInRanges(char32_t codePoint, std::span<const CodePointRange> ranges) {
    // Finds the first range that ends at or after the code point, the only one that can hold it.
    // Among the consonants, 0x0940 leads to 0x0958-0x095F, which begins too late, so the answer is
    // no.
    const auto range = std::ranges::lower_bound(ranges, codePoint, {}, &CodePointRange::last);
    return range != ranges.end() && range->first <= codePoint;
}

std::vector<std::size_t> CharacterBoundaries(std::string_view text) {
    // The 0 is there from the start, so empty text gives just {0}, and the loop skips offset 0 to
    // avoid a duplicate.
    std::vector<std::size_t> boundaries{0};
    char32_t previous = 0;
    int indicatorsInARow = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const char32_t codePoint = TakeCodePoint(rest);
        // The second of two regional indicators completes a flag.
        const bool pairsAFlag = IsRegionalIndicator(codePoint) && indicatorsInARow % 2 == 1;
        // The joiner and the virama are themselves in `Continuing`, so they stick to what is
        // before them. After a joiner anything continues; after a virama, only a consonant or
        // another continuing mark does.
        const bool continues = IsInRanges(codePoint, Continuing) || previous == Joiner ||
                               (previous == Virama && IsInRanges(codePoint, Consonants));
        if (offset > 0 && !continues && !pairsAFlag) boundaries.push_back(offset);
        // Four indicators in a row meet the counts 0, 1, 2 and 3, so the second and fourth
        // complete flags and a boundary falls before the third.
        indicatorsInARow = IsRegionalIndicator(codePoint) ? indicatorsInARow + 1 : 0;
        previous = codePoint;
    }
    if (!text.empty()) boundaries.push_back(text.size());
    return boundaries;
}

std::size_t CharacterStartBefore(std::string_view text, std::size_t place) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    // The boundary before the first one at or past `place` is strictly below it: with {0, 1, 3},
    // both 2 and 3 give 1.
    const auto after = std::ranges::lower_bound(boundaries, std::min(place, text.size()));
    return after == boundaries.begin() ? 0 : *std::prev(after);
}

std::size_t CharacterStartAt(std::string_view text, std::size_t place) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    // Boundary 0 is never above `place`, so there is always an element to step back to. With {0,
    // 1, 3}, 2 gives 1 and 3 gives 3.
    return *std::prev(std::ranges::upper_bound(boundaries, std::min(place, text.size())));
}

std::size_t CharacterEndAfter(std::string_view text, std::size_t place) {
    const std::vector<std::size_t> boundaries = CharacterBoundaries(text);
    const auto after = std::ranges::upper_bound(boundaries, place);
    return after == boundaries.end() ? text.size() : *after;
}

bool IsCharacterBoundary(std::string_view text, std::size_t place) {
    return std::ranges::binary_search(CharacterBoundaries(text), place);
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // The limit may fall inside a character, and the cut then moves back to its start: "e" with a
    // combining accent, U+0301, and a count of 1 gives an empty view.
    return text.substr(0, CharacterStartAt(text, FirstCodePoints(text, count).size()));
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length: none for ASCII, 2 to 4 for a longer sequence. A single
    // one marks a continuation byte, which cannot begin a code point.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not fit stays in `text` for the next call: E2 82 41 reads as U+FFFD
        // and then "A". The lead byte is already gone, so callers' loops still advance.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
    }
    // Refuses overlong forms as well: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    return codePoint >= SmallestOfLength[length] && IsValid(codePoint) ? codePoint : Replacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsValid(codePoint)) codePoint = Replacement;
    int length = 1;
    while (length < 4 && codePoint >= SmallestOfLength[length + 1]) ++length;
    // Only the low byte survives the cast below: for length 3 the shift gives 0x1FE0, hence the
    // mark 0xE0. U+20AC becomes E2 82 AC.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
    text += static_cast<char>(leadMark | codePoint >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        // U+1F600 gives 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000 has no
        // bits among the lowest ten.
        if (c >= FirstPaired) result += static_cast<char16_t>(HighSurrogate + ((c - FirstPaired) >> 10));
        result += static_cast<char16_t>(c >= FirstPaired ? LowSurrogate + (c & 0x3FF) : c);
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A surrogate without its partner is left as it is, and `AppendUtf8` writes U+FFFD for it.
        if (IsSurrogateOf(HighSurrogate, c) && i + 1 < text.size() &&
            IsSurrogateOf(LowSurrogate, text[i + 1])) {
            c = FirstPaired + ((c - HighSurrogate) << 10) + (text[++i] - LowSurrogate);
        }
        AppendUtf8(result, c);
    }
    return result;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) length += Utf16Units(TakeCodePoint(text));
    return length;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string_view FirstUtf16Units(std::string_view text, std::size_t count) {
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t taken = text.size() - rest.size();
        const std::size_t units = Utf16Units(TakeCodePoint(rest));
        // A surrogate pair is not split: with one unit left, a code point that needs two is
        // dropped. The check also keeps `count` from wrapping below 0.
        if (units > count) return text.substr(0, taken);
        count -= units;
    }
    return text;
}

}  // namespace base
