/*
 * Writes numbers as text, reads them back, and rounds doubles. Writing mostly goes through
 * `Decimal`: the value becomes significant digits and an exponent, is rounded on those digits when
 * a number of decimals is asked for, and is then spelled out plainly or with an exponent. `Exact`
 * skips that step for common sizes. Reading accepts a text only if the whole of it, blanks at the
 * ends aside, is one finite number in range.
 */
#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/text.h"

namespace base {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int SmallestPlainExponent = -4;

/// A finite number as significant digits; the first stands for 10 to the power of `exponent`.
struct Decimal {
    bool negative = false;
    // `ToDecimal` strips trailing zeros, so 1200 is "12" with exponent 3 and zero is empty;
    // `DigitAt` supplies the zeros on either side.
    std::string digits;
    int exponent = 0;

    char DigitAt(int power) const {
        const int index = exponent - power;
        return index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    }

    int LowestPower() const { return exponent + 1 - static_cast<int>(digits.size()); }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

/// Without a precision, gives the shortest digits that identify the value.
template <class Number, class... Precision>
Decimal ToDecimal(Number value, Precision... precision) {
    char buffer[48];
    const char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, precision...)
            .ptr;
    const std::string_view text(buffer, end);
    const auto mark = text.find('e');
    Decimal result{value < 0, ReplaceAll(text.substr(0, mark), ".", ""), *ParseInt(text.substr(mark + 1))};
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

void RoundToDecimals(Decimal& number, int decimals) {
    // The first digit cut off decides, and is read before the cut; halves go away from zero. 2.345
    // at two decimals keeps "234", sees the 5 and becomes "235".
    const bool roundUp = number.DigitAt(-decimals - 1) >= '5';
    number.digits.resize(std::max(0, number.exponent + 1 + decimals), '0');
    if (!roundUp) return;
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached when each kept digit was 9 or none was kept: 9.99 at one decimal goes from "99"
    // through "00" to "100" with exponent 1, so 10.0, and 0.6 at no decimals becomes 1.
    number.digits.insert(0, "1");
    ++number.exponent;
}

std::string PlainText(const Decimal& number, int decimals) {
    // A value rounded to zero loses its sign: -0.001 at two decimals is 0.00.
    std::string text = number.negative && !number.IsZero() ? "-" : "";
    for (int power = std::max(number.exponent, 0); power >= -decimals; --power) {
        if (power == -1) text += '.';
        text += number.DigitAt(power);
    }
    return text;
}

std::string GeneralText(Decimal number, int plainDigits) {
    const int exponent = number.exponent;
    if (exponent >= SmallestPlainExponent && exponent < plainDigits) {
        return PlainText(number, std::max(0, -number.LowestPower()));
    }
    number.exponent = 0;
    return PlainText(number, -number.LowestPower()) + (exponent < 0 ? "E-" : "E+") +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

template <class Number>
std::string Significant(Number value, int digits) {
    // Scientific precision counts the digits after the point, hence one less. The float 12345678
    // becomes 1.234568E+07, as its exponent 7 reaches the limit of seven.
    return std::isfinite(value) ? GeneralText(ToDecimal(value, digits - 1), digits) : NonFiniteText(value);
}

/// Below this the shortest digits of a float in fixed notation are those of its general text; above, fixed
/// notation may spell out digits that the shortest text rounds away.
template <class Number>
constexpr Number LargestPlainlyShort = std::is_same_v<Number, float> ? 1e7f : 1e15;

template <class Number>
std::string Exact(Number value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // The saves write thousands of these, so the common case takes no detour through the digits.
    if (const Number size = std::abs(value); size >= Number(1e-4) && size < LargestPlainlyShort<Number>) {
        char buffer[48];
        return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
    }
    // Floats use the double's limit here too, and places past the shortest digits are filled with
    // zeros: the float 123456792 is written 123456790, which still reads back as the same float.
    return GeneralText(ToDecimal(value), DoubleDigits);
}

template <class Number>
std::string Fixed(Number value, int digits, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // Rounding to significant digits first removes binary noise: the double 2.675 lies just below
    // that value, yet becomes 2.675 here and then 2.68 at two decimals.
    Decimal number = ToDecimal(value, digits - 1);
    RoundToDecimals(number, decimals);
    return PlainText(number, decimals);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes no plus sign. In "+-5" it is left in place so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters, as in "12px", and overflow are refused; the last check refuses "inf"
    // and "nan", which parse without an error.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(float value) {
    return Significant(value, FloatDigits);
}
std::string NumberText(double value) {
    return Significant(value, DoubleDigits);
}
std::string ExactText(float value) {
    return Exact(value);
}
std::string ExactText(double value) {
    return Exact(value);
}
std::string FixedText(float value, int decimals) {
    return Fixed(value, FloatDigits, decimals);
}
std::string FixedText(double value, int decimals) {
    return Fixed(value, DoubleDigits, decimals);
}
std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Under the default rounding mode ties go to the even neighbour: 0.125 at two decimals is
    // 12.5, then 12, so 0.12, where `FixedText` gives 0.13.
    return std::nearbyint(value * scale) / scale;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the range of `int` is undefined, so it is clamped first: 1e10
    // gives 2147483647. NaN would pass through the clamp, hence its own case.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace base
