#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday operations on UTF-8 text.
namespace base {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Simple Unicode case mapping, one code point for one.
char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The order of a list that people read: case is ignored except to break ties, lower case first.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace base
