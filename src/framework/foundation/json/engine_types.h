#pragma once

#include "engine/math/color.h"
#include "engine/math/shapes.h"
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

/// And rectangles, as {"x":…,"y":…,"width":…,"height":…}.
template <>
struct FieldsOf<engine::Rect> {
    static void List(engine::Rect& rect, auto& f) {
        f("x", rect.x);
        f("y", rect.y);
        f("width", rect.width);
        f("height", rect.height);
    }
};

}  // namespace Quorvel::Serialization::Json
