#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/format.h"
#include "base/ordered_map.h"

namespace sdk {

/// What the SDKs take as a parameter, or give as a field. The default is null.
using Value = std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string>;
using Values = base::OrderedMap<std::string, Value>;
using Texts = base::OrderedMap<std::string, std::string>;

inline bool IsNull(const Value& value) {
    return std::holds_alternative<std::nullptr_t>(value);
}

/// Empty for null.
inline std::string TextOf(const Value& value) {
    return std::visit([](const auto& held) { return base::ToText(held); }, value);
}

}  // namespace sdk
