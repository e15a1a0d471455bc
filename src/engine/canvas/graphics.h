#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/text.h"

namespace engine {

/// What a canvas paints in a node's rectangle.
class Graphic : public Component {
public:
    Color color = colors::White;
    /// Whether the pointer hits it, even when it is transparent.
    bool catchesPointer = false;
};

enum class Fill { None, Horizontal, Vertical, Radial };

/// A rounded rectangle, plain or with a picture.
class Image final : public Graphic {
public:
    Sprite sprite;
    bool keepAspect = false;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor;
    float shadow = 0;  ///< The reach of a soft shadow beneath.
    Fill fill = Fill::None;

    float FillAmount() const;
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
};

/// Text in the graphic's colour. Text that does not fit shrinks, down to `minSize`.
class Label final : public Graphic {
public:
    TextStyle style;
    float minSize = 0;  ///< 0: never shrink.

    const std::string& Text() const;
    void SetText(std::string text);
    /// False when it overflows its rectangle even at the smallest size.
    bool Fits() const;
};

}  // namespace engine
