#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is stored as UTF-8. Malformed bytes and lone surrogates read as U+FFFD.
namespace base {

/// Removes the first code point from `text`, which must not be empty, and returns it.
char32_t TakeCodePoint(std::string_view& text);
void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

std::size_t CodePointCount(std::string_view text);
std::size_t Utf16Length(std::string_view text);

/// The longest start of `text` within the limit. A code point is never cut.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);
std::string_view FirstUtf16Units(std::string_view text, std::size_t count);

/// Both ends included.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

/// `ranges` must be in ascending order.
bool IsInRanges(char32_t codePoint, std::span<const CodePointRange> ranges);

/// The places between the characters a reader sees in `text`, as byte offsets from 0 to its size: a flag, a
/// joined emoji, a letter with its marks or an Indic conjunct is one character of several code points.
std::vector<std::size_t> CharacterBoundaries(std::string_view text);
/// The start of the character that ends at or contains the byte before `place`; 0 at the start.
std::size_t CharacterStartBefore(std::string_view text, std::size_t place);
/// `place` when it lies between characters or at either end of the text, else the start of the character
/// around it; the size of the text for a place beyond it.
std::size_t CharacterStartAt(std::string_view text, std::size_t place);
/// The end of the character that begins at or contains `place`; the size of the text at its end.
std::size_t CharacterEndAfter(std::string_view text, std::size_t place);
/// True when `place` lies between two characters, or at either end of the text.
bool IsCharacterBoundary(std::string_view text, std::size_t place);
/// The longest start of `text` of whole characters within `count` code points.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace base
