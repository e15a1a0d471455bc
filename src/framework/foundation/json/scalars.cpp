#include "framework/foundation/json/scalars.h"

#include <charconv>
#include <limits>

#include "base/text.h"
#include "base/utf8.h"

namespace Quorvel::Serialization::Json {

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    text = base::Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseAnyNumber(std::string_view text) {
    using Limits = std::numeric_limits<double>;
    std::string plain(base::Trim(base::ReplaceAll(base::ReplaceAll(text, ",", ""), "¤", "")));
    if (plain == "NaN") return Limits::quiet_NaN();
    if (plain == "Infinity") return Limits::infinity();
    if (plain == "-Infinity") return -Limits::infinity();

    if (plain.starts_with('(') && plain.ends_with(')')) plain = '-' + plain.substr(1, plain.size() - 2);
    if (plain.ends_with('-') || plain.ends_with('+'))
        plain = plain.back() + plain.substr(0, plain.size() - 1);
    return base::ParseDouble(plain);
}

std::optional<char16_t> ParseCharacter(std::string_view text) {
    const std::u16string units = base::ToUtf16(text);
    if (units.size() == 1) return units.front();
    return ParseInteger<std::uint16_t>(text);
}

}  // namespace Quorvel::Serialization::Json
