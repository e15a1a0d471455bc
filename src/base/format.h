#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/enum.h"

namespace base {

/// One argument of `Format`: a number, a bool ("True"), a text, an enumeration (its name), an optional (empty
/// when absent), or an object with a `ToString()` method.
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(std::string value) : text(std::move(value)) {}
    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const char* value) : text(value ? value : "") {}
    FormatArg(char value) : text(1, value) {}
    FormatArg(float value) : kind(Kind::Float), real(value) {}
    FormatArg(double value) : kind(Kind::Double), real(value) {}

    template <std::integral T>
    FormatArg(T value) {
        if constexpr (std::same_as<T, bool>) {
            text = value ? "True" : "False";
        } else {
            kind = Kind::Integer;
            text = std::to_string(value);
            bits = static_cast<std::make_unsigned_t<T>>(value);
            real = static_cast<double>(value);
        }
    }

    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : text(EnumName(value)) {}

    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : text(value.ToString()) {}

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg(nullptr)) {}

    /// Numbers take the styles "F2", "N0" (grouped thousands), "D3", "x4", "X", "R" (exact), and pictures
    /// such as "0.00", "00" and "0.##". Other arguments ignore the style.
    std::string Text(std::string_view style = {}) const;

private:
    enum class Kind { Text, Integer, Float, Double };

    std::string Fixed(int decimals) const;
    std::string Picture(std::string_view picture) const;

    Kind kind = Kind::Text;
    std::string text;
    std::uint64_t bits = 0;
    double real = 0;
};

/// Replaces each "{index}", "{index:style}" or "{index,width:style}"; "{{" and "}}" are braces. Throws
/// `FormatException` for a malformed pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

/// The text of one value, as "{0:style}" gives it.
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.Text(style);
}

}  // namespace base
