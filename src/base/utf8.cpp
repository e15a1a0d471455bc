#include "base/utf8.h"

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
    return c <= 0x10FFFF && (c & ~0x7FFu) != HighSurrogate;
}
bool IsSurrogateOf(char32_t kind, char32_t unit) {
    return (unit & ~0x3FFu) == kind;
}
std::size_t Utf16Units(char32_t c) {
    return c >= FirstPaired ? 2 : 1;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        codePoint = codePoint << 6 | (text.front() & 0x3F);
    }
    return codePoint >= SmallestOfLength[length] && IsValid(codePoint) ? codePoint : Replacement;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    if (!IsValid(codePoint)) codePoint = Replacement;
    int length = 1;
    while (length < 4 && codePoint >= SmallestOfLength[length + 1]) ++length;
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
        if (c >= FirstPaired) result += static_cast<char16_t>(HighSurrogate + ((c - FirstPaired) >> 10));
        result += static_cast<char16_t>(c >= FirstPaired ? LowSurrogate + (c & 0x3FF) : c);
    }
    return result;
}

std::string FromUtf16(std::u16string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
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
        if (units > count) return text.substr(0, taken);
        count -= units;
    }
    return text;
}

}  // namespace base
