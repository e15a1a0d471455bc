#pragma once

#include "engine/document/element.h"

namespace engine {
class DrawList;
}

namespace engine::document {

/// Draws a tree as it was last laid out.
class Painter {
public:
    /// `highlighted` is the element under the pointer, if any.
    Painter(DrawList& list, float pixelsPerUnit, const Element* highlighted)
        : list(list), pixelsPerUnit(pixelsPerUnit), highlighted(highlighted) {}

    void Paint(Element& root);

    /// For `Element::PaintContent`: the list draws in the element's units from its bottom left, y up.
    DrawList& list;
    Rect contentBox;
    float opacity = 1;

private:
    void Paint(Element& element, Rect clip, float outerOpacity);
    void PaintBox(const Element& element);
    void PaintBorder(const Style& style, const Rect& box);
    Rect ToPixels(const Rect& bounds) const;
    Color Faded(Color color) const;

    float pixelsPerUnit;
    const Element* highlighted;
};

}  // namespace engine::document
