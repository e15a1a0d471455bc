#pragma once

#include "sdk/value.h"

namespace standins {

/// The parameters of a call as its record shows them: " key=value" for each.
template <class Value>
std::string Describe(const base::OrderedMap<std::string, Value>& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += " " + key + "=" + sdk::TextOf(value);
    return text;
}

}  // namespace standins
