#pragma once

#include "engine/math/color.h"
#include "framework/foundation/json/mapping.h"

namespace Quorvel::Serialization::Json {

/// Lets a mapped class hold colours, as {"r":…,"g":…,"b":…,"a":…}.
template <>
struct FieldsOf<engine::Color> {
    static void List(engine::Color& color, auto& f) {
        f("r", color.r);
        f("g", color.g);
        f("b", color.b);
        f("a", color.a);
    }
};

}  // namespace Quorvel::Serialization::Json
