#pragma once

#include <string>
#include <string_view>

#include "base/utf8.h"

// Helpers for display text. Case follows Unicode's simple mapping, whatever the device's language.
namespace Quorvel::Utility {

enum class TextCaseFormat { Raw, UpperCase, LowerCase, SentenceCase, TitleCase };

namespace TextUtility {

using base::CodePointRange;
using base::IsInRanges;

/// Throws for a format that is not defined.
std::string ToCase(std::string_view text, TextCaseFormat format);
/// Trims the text, then gives each piece between delimiters one leading capital.
std::string ToSentenceCase(std::string_view text, char delimiter = '.');
std::string ToTitleCase(std::string_view text);

/// Shaping puts right-to-left text in order, so only the case is changed here.
inline std::string GetNonWrappedVisualStringFromBdiString(std::string_view text, bool /*rightToLeft*/,
                                                          TextCaseFormat format) {
    return ToCase(text, format);
}

/// Malformed text goes to the exceptions policy and counts as left-to-right.
bool IsAnyCharacterRightToLeft(std::string_view text);

bool IsWhiteSpace(char32_t codePoint);
std::string RemoveWhitespaces(std::string_view text);
std::string Truncate(std::string_view text, std::size_t maxChars);

}  // namespace TextUtility

}  // namespace Quorvel::Utility
