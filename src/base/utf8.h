#pragma once

#include <string>
#include <string_view>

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

}  // namespace base
