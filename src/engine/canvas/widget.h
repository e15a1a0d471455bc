#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// What a node of a canvas hands down to its graphics and its children.
struct CanvasState {
    Mat4 transform;            ///< From the node's space to the canvas's drawing space.
    std::optional<Rect> clip;  ///< In the drawing space.
    float opacity = 1;
    float brightness = 1;
    float saturation = 1;
    bool interactable = true;
    bool catchesPointer = true;

    Color Shade(Color color) const;
    /// The upright box around `rect` in the drawing space.
    Rect BoxAround(const Rect& rect) const;
};

/// A component that takes part in laying out or painting a canvas. Widgets need no frame hook: the canvas
/// visits those that can be seen, and the rest cost nothing.
class Widget : public Component {
public:
    /// True leaves the node and all under it out of layout, painting and input.
    virtual bool Conceals() const { return false; }
    /// Places rectangles. It may be called several times a frame.
    virtual void Arrange() {}
    /// Changes the state of its node, whose rectangle is `rect`.
    virtual void Affect(CanvasState& /*state*/, const Rect& /*rect*/) const {}
    virtual void Paint(DrawList& /*list*/, const Rect& /*rect*/, const CanvasState& /*state*/) {}
    virtual bool CatchesPointer() const { return false; }
};

}  // namespace engine
