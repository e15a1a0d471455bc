/*
 * Trims, searches, splits, joins and compares UTF-8 strings. Searching and cutting work on bytes,
 * while the case functions for strings take out each code point, map it with the C library's
 * tables and encode it again. Both comparisons first build lower-case copies of their arguments.
 */
#include "base/text.h"

#include <clocale>
#include <cwctype>

#include "base/utf8.h"

namespace base {
namespace {

/// The C library's Unicode tables, apart from the process's locale.
locale_t UnicodeTables() {
    // Made once, on first use, and never freed. Without the UTF-8 locale, the plain one maps only
    // ASCII letters.
    static const locale_t tables = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    while (!text.empty()) AppendUtf8(result, map(TakeCodePoint(text)));
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    // Some byte is not blank here, so the search from the end succeeds too: " ab " gives first 1,
    // last 2 and length 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: "aa" to "a"
    // turns "aaa" into "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Told by address, so an empty first piece still has a separator after it.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

char32_t ToUpper(char32_t codePoint) {
    return towupper_l(codePoint, UnicodeTables());
}
char32_t ToLower(char32_t codePoint) {
    return towlower_l(codePoint, UnicodeTables());
}
std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, ToUpper);
}
std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool NameLess(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    // ASCII capitals have the smaller bytes, so the reversed test puts "a" before "A".
    return order != 0 ? order < 0 : a > b;
}

}  // namespace base
