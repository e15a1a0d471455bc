#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/numbers.h"

// The text of each scalar type in JSON, and the way back.
namespace Quorvel::Serialization::Json {

/// Specialise as true for an enumeration that is always written by name.
template <class Enum>
inline constexpr bool SerializeToJsonAsString = false;

template <class T>
concept Moment = std::same_as<T, base::DateTime> || std::same_as<T, base::TimeSpan>;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || Moment<T>;

std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
/// Also takes thousands separators, a currency sign, a trailing sign and a negative in parentheses.
std::optional<double> ParseAnyNumber(std::string_view text);
/// One character, or its code.
std::optional<char16_t> ParseCharacter(std::string_view text);

template <std::integral T>
std::optional<T> ParseInteger(std::string_view text) {
    const auto number = std::is_signed_v<T> ? base::ParseInt64(text) : std::nullopt;
    if (number && std::in_range<T>(*number)) return static_cast<T>(*number);
    const auto large = ParseUnsigned(text);
    return large && std::in_range<T>(*large) ? std::optional(static_cast<T>(*large)) : std::nullopt;
}

/// By name or by number; the number need not be a defined value.
template <class Enum>
std::optional<Enum> ParseEnumeration(std::string_view text) {
    if (const auto number = ParseInteger<std::underlying_type_t<Enum>>(text)) return Enum{*number};
    if constexpr (base::NamedEnum<Enum>) return base::ParseEnum<Enum>(text);
    return std::nullopt;
}

template <Scalar T>
std::optional<T> ParseScalar(const std::string& text) {
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else if constexpr (std::same_as<T, bool>) {
        return base::ParseBool(text);
    } else if constexpr (std::same_as<T, char16_t>) {
        return ParseCharacter(text);
    } else if constexpr (std::integral<T>) {
        return ParseInteger<T>(text);
    } else if constexpr (std::floating_point<T>) {
        return ParseAnyNumber(text);
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnumeration<T>(text);
    } else {
        return T::Parse(text);
    }
}

/// Unquoted and unescaped.
template <Scalar T>
std::string ScalarText(const T& value, bool asString) {
    if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return base::ExactText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return asString ? base::EnumName(value) : std::to_string(static_cast<long long>(value));
    } else if constexpr (std::same_as<T, base::DateTime>) {
        return value.ToString(base::DateTime::SortablePattern);
    } else {
        return value.ToString();
    }
}

}  // namespace Quorvel::Serialization::Json
