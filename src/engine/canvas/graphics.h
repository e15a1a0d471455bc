#pragma once

#include <string>

#include "engine/canvas/widget.h"
#include "engine/text/text.h"

namespace engine {

struct RectPaint;

/// What a canvas paints in a node's rectangle.
class Graphic : public Widget {
public:
    Color color = colors::White;
    /// Whether the pointer hits it, even when it is transparent.
    bool catchesPointer = false;

    bool CatchesPointer() const final { return catchesPointer; }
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

    void Paint(DrawList& list, const Rect& rect, const CanvasState& state) override;

private:
    Rect FittedToSprite(const Rect& rect) const;
    void CutToFill(Rect& rect, RectPaint& paint) const;

    float fillAmount = 1;
};

/// Text in the graphic's colour. Text that does not fit shrinks, down to `minSize`.
class Label final : public Graphic {
public:
    /// Bytes of the text, from the first to the one past the last.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    TextStyle style;
    float minSize = 0;                 ///< 0: never shrink.
    std::optional<std::size_t> caret;  ///< The byte of the text in front of which a caret is shown.
    Span highlight;                    ///< Drawn on `highlightColor` behind the text, unless empty.
    Color highlightColor{0.2f, 0.5f, 1, 0.45f};

    const std::string& Text() const;
    void SetText(std::string text);
    /// False when it overflows its rectangle even at the smallest size.
    bool Fits() const;
    /// The room that the text takes at its full size, wrapped at `maxWidth`.
    Vec2 PreferredSize(float maxWidth) const;
    /// The upright line, of no width, in front of that byte of the text as it is now laid out in the node's
    /// rectangle, in the node's space.
    Rect CaretAt(std::size_t source) const;

    void Paint(DrawList& list, const Rect& rect, const CanvasState& state) override;

private:
    /// What the layout was last fitted to.
    struct Fitting {
        Vec2 room;
        float minSize;
        bool fits;
    };
    struct Measure {
        float maxWidth;
        Vec2 size;
    };

    void Shape() const;
    const Fitting& FitInto(Vec2 room) const;

    std::string text;
    mutable TextLayout layout;
    mutable std::optional<TextStyle> shapedStyle;
    mutable std::optional<Fitting> fitting;
    mutable std::optional<Measure> measure;
};

}  // namespace engine
