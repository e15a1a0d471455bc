/*
 * Walks a pattern once, copying plain characters and replacing each brace item with the text of
 * its argument. `FormatItem` splits an item into index, width and style, and `FormatArg::Text`
 * picks the notation from the style. Fixed, grouped and picture styles start from the rounded
 * decimal text and then edit that string. A bad index, width or brace throws, so no partial text
 * is returned.
 */
#include "base/format.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/error.h"
#include "base/numbers.h"

namespace base {
namespace {

constexpr int MaxDigits = 99;
constexpr int MaxWidth = 1000;

[[noreturn]] void ThrowMalformed(std::string_view pattern) {
    throw FormatException("Input string was not in a correct format: " + std::string(pattern));
}

std::size_t DigitsStart(const std::string& number) {
    return number.starts_with('-') ? 1 : 0;
}

std::size_t WholeEnd(const std::string& number) {
    return std::min(number.find('.'), number.size());
}

// Zeros go between the sign and the digits: "-5" at width 3 becomes "-005".
std::string PadWhole(std::string number, std::size_t width) {
    const std::size_t digits = WholeEnd(number) - DigitsStart(number);
    if (digits < width) number.insert(DigitsStart(number), width - digits, '0');
    return number;
}

std::string GroupThousands(std::string number) {
    // Works leftwards, so a new comma does not shift the positions still to visit: 1234567.5 gets
    // commas at 4 and then 1, giving 1,234,567.5. The loop stops once three digits or fewer are
    // left, which keeps 123 free of a leading comma.
    for (std::size_t end = WholeEnd(number); end > DigitsStart(number) + 3;) number.insert(end -= 3, ",");
    return number;
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArg> args, std::string_view pattern) {
    // The style is cut off first, so a comma inside it, as in "{0:#,##0}", is not taken for a
    // width.
    const auto colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const auto comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || !width || *width < -MaxWidth || *width > MaxWidth) ThrowMalformed(pattern);
    if (*index >= std::ssize(args)) throw FormatException("Missing argument for: " + std::string(pattern));

    const std::string text = args[*index].Text(colon == item.npos ? "" : item.substr(colon + 1));
    const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::Text(std::string_view style) const {
    if (kind == Kind::Text) return text;
    if (style.starts_with('0') || style.starts_with('#')) return Picture(style);

    const char letter = style.empty() ? 'G' : style.front();
    const auto count = [&](int usual) {
        return std::clamp(ParseInt(style.substr(1)).value_or(usual), 0, MaxDigits);
    };
    if (letter == 'F' || letter == 'f') return Fixed(count(2));
    if (letter == 'N' || letter == 'n') return GroupThousands(Fixed(count(2)));
    if (kind == Kind::Integer) {
        // `bits` was widened from the unsigned type of the argument's own size, so a 32-bit -1
        // gives ffffffff, not sixteen digits.
        if (letter == 'x') return PadWhole(fmt::format("{:x}", bits), count(0));
        if (letter == 'X') return PadWhole(fmt::format("{:X}", bits), count(0));
        return letter == 'D' || letter == 'd' ? PadWhole(text, count(0)) : text;
    }
    // Narrowing back to float finds the digits that identify the float: 0.1f reads 0.1, where its
    // double value would read 0.10000000149011612.
    if (letter == 'R') return kind == Kind::Float ? ExactText(static_cast<float>(real)) : ExactText(real);
    return kind == Kind::Float ? NumberText(static_cast<float>(real)) : NumberText(real);
}

std::string FormatArg::Fixed(int decimals) const {
    return kind == Kind::Float ? FixedText(static_cast<float>(real), decimals) : FixedText(real, decimals);
}

std::string FormatArg::Picture(std::string_view picture) const {
    const auto point = picture.find('.');
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = point == picture.npos ? "" : picture.substr(point + 1);

    std::string number = Fixed(static_cast<int>(fraction.size()));
    // Each "#" lets one trailing zero go: with "0.##", 2.5 goes from "2.50" to "2.5", and 2 from
    // "2.00" to "2.", whose point is then dropped.
    for (auto spare = std::ranges::count(fraction, '#'); spare > 0 && number.ends_with('0'); --spare) {
        number.pop_back();
    }
    if (number.ends_with('.')) number.pop_back();
    number = PadWhole(number, std::ranges::count(whole, '0'));
    return whole.find(',') == whole.npos ? number : GroupThousands(number);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
            // A doubled brace writes one; the step here and the loop's own pass both.
            result += pattern[at++];
        } else {
            const auto close = pattern.find('}', at);
            if (c == '}' || close == pattern.npos) ThrowMalformed(pattern);
            result += FormatItem(pattern.substr(at + 1, close - at - 1), args, pattern);
            at = close;
        }
    }
    return result;
}

}  // namespace base
