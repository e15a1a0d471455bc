#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

struct Pointer;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 pressPosition;
    Vec2 delta;
    Modifiers pressedWith;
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
    /// Otherwise a drag begins only once the pointer has moved further than a tap may slip.
    virtual bool DragsAtOnce() const { return false; }
};

/// Sends the pointers to the widgets of the screen canvases while it is enabled, before the frame hooks.
class EventSystem final : public Component {
public:
    /// A private one is never the current one: its owner calls `HandleInput`.
    explicit EventSystem(bool isPrivate = false) : isPrivate(isPrivate) {}

    /// The scene's one, enabled or not; empty when there is none.
    static Ref<EventSystem> Current();

    /// Every node whose graphic catches the pointer at that point, topmost first.
    std::vector<Ref<Node>> RaycastAll(Vec2 screenPoint) const;
    bool IsPointerOverInterface(Vec2 screenPoint) const;

    /// The input phase of a frame, after `InputState::BeginFrame`.
    static void Dispatch();
    void HandleInput();
    /// Releases whatever is pressed, without a click.
    void CancelPresses();

private:
    /// A pointer from its press to its release.
    struct Press {
        PointerEvent event;
        Ref<Node> pressed;
        Ref<Node> dragged;
        bool dragging = false;
    };

    void OnCreate() override;
    void OnDisable() override { CancelPresses(); }

    Ref<Node> TopmostAt(Vec2 screenPoint) const;
    void Handle(const Pointer& pointer);
    void Begin(Press& press) const;
    static void Move(Press& press);
    void End(const Press& press, bool mayClick) const;
    void TurnWheel() const;

    std::vector<Press> presses;
    bool isPrivate;
};

}  // namespace engine
