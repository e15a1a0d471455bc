#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 pressPosition;
    Vec2 delta;
};

/// For components that take presses. They go to the nearest node at or above the topmost graphic hit that has
/// such a component; the release goes to the same node, before any end of drag.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the pressed node, unless another node took the drag.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// For components that take drags, found in the same way. At most one `OnDrag` a pointer and frame.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Sends the pointers to the widgets of the screen canvases while it is enabled, before the frame hooks.
class EventSystem final : public Component {
public:
    /// The scene's one, enabled or not; empty when there is none.
    static Ref<EventSystem> Current();

    /// Every node whose graphic catches the pointer at that point, topmost first.
    std::vector<Ref<Node>> RaycastAll(Vec2 screenPoint) const;
    bool IsPointerOverInterface(Vec2 screenPoint) const;
};

}  // namespace engine
