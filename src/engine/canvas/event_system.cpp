/*
 * Turns each frame's pointers and wheel into calls on the handlers of the nodes beneath them. A
 * press is taken out of the list, begun if it is new, moved, and then either ended or put back, so
 * it keeps the targets found when it began. Handlers run in the midst of this and may disable the
 * system or hide nodes, so the state is asked for again between steps. The first system created
 * that is not private becomes the current one, which serves the frame's input phase.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include "base/log.h"
#include "base/runtime.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/traversal.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// How far a tap may slip before it is a drag.
constexpr float TapSlipInches = 0.05f;

struct CurrentEventSystem {
    Ref<EventSystem> system;
};

/// What ends a press or a drag also reaches a handler that was disabled meanwhile, or it would stay pressed.
enum class Disabled { Skip, Include };

/// The copy lets a handler change the node.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node, Disabled disabled = Disabled::Skip) {
    std::vector<Ref<Handler>> handlers;
    if (!node) return handlers;
    // Handlers are interfaces apart from the component class, so they are found by a dynamic cast.
    // One node may carry several, and all of them get the event.
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && (component->IsEnabled() || disabled == Disabled::Include))
            handlers.emplace_back(handler);
    }
    return handlers;
}

// A node whose matching handlers are all disabled is passed over in favour of one further up.
template <class Handler>
Ref<Node> NearestWith(const Ref<Node>& start) {
    for (Node* node = start.Get(); node; node = node->Parent()) {
        if (!HandlersOn<Handler>(node).empty()) return node;
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Disabled disabled = Disabled::Skip) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node, disabled)) {
        // Checked at each turn, since an earlier handler may have destroyed a later one.
        if (handler) base::Guarded([&] { (handler.Get()->*method)(event); });
    }
}

bool StartsDrag(const Ref<Node>& node, const PointerEvent& event) {
    // At 160 dots per inch the slip is 0.05 * 160 = 8 pixels, measured from the press and not from
    // the last frame.
    if (glm::distance(event.position, event.pressPosition) > TapSlipInches * Screen().dpi) return true;
    return std::ranges::any_of(HandlersOn<IDragHandler>(node),
                               [](const auto& handler) { return handler->DragsAtOnce(); });
}

bool HasLeftTheShow(const Ref<Node>& node) {
    return node && !IsOnShow(*node);
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    return base::Static<CurrentEventSystem>().system;
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<Ref<Node>> hits;
    for (Canvas* canvas : Canvas::OnScreenCanvases()) CollectHits(canvas->GetNode(), screenPoint, hits);
    // Canvases are visited bottom first, so the list is turned round to put the topmost hit in
    // front.
    std::ranges::reverse(hits);
    return hits;
}

bool EventSystem::IsPointerOverInterface(Vec2 screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

void EventSystem::Dispatch() {
    if (const Ref<EventSystem> system = Current()) system->HandleInput();
}

void EventSystem::HandleInput() {
    for (const Pointer& pointer : Input().Pointers()) {
        // Asked again for each pointer, because the handlers of the one before may have disabled
        // the system.
        if (IsActiveAndEnabled()) Handle(pointer);
    }
    if (IsActiveAndEnabled() && Input().Wheel() != 0) TurnWheel();
}

void EventSystem::OnCreate() {
    if (!isPrivate && !Current()) base::Static<CurrentEventSystem>().system = this;
}

void EventSystem::CancelPresses() {
    // The list is emptied before any handler runs, so a handler that cancels again finds nothing
    // to release twice.
    for (const Press& press : std::exchange(presses, {})) End(press, false);
}

Ref<Node> EventSystem::TopmostAt(Vec2 screenPoint) const {
    const std::vector<Ref<Node>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::Handle(const Pointer& pointer) {
    const auto known =
        std::ranges::find(presses, pointer.id, [](const Press& press) { return press.event.pointerId; });
    // A pointer that is merely hovering, or whose press has already ended, is ignored until it
    // goes down again.
    if (known == presses.end() && !pointer.wentDown) return;
    // Taken out of the list meanwhile, since a handler may disable the event system.
    Press press;
    if (known != presses.end()) {
        press = std::move(*known);
        presses.erase(known);
    }

    if (pointer.wentDown) {
        press.event = {pointer.id, pointer.pressPosition, pointer.pressPosition, {}, pointer.pressedWith};
        Begin(press);
    }
    press.event = {pointer.id, pointer.position, pointer.pressPosition, pointer.delta, pointer.pressedWith};
    // Computed after Begin, whose handlers may already have hidden a target or disabled the
    // system.
    const bool lost = !IsActiveAndEnabled() || HasLeftTheShow(press.pressed) || HasLeftTheShow(press.dragged);
    if (!lost && pointer.delta != Vec2()) Move(press);

    // A pointer that goes down and up within one frame passes through Begin and End in the same
    // call, so a quick tap still clicks.
    if (lost || pointer.wentUp) {
        End(press, !lost && !pointer.cancelled);
    } else {
        presses.push_back(std::move(press));
    }
}

void EventSystem::Begin(Press& press) const {
    const Ref<Node> hit = TopmostAt(press.event.position);
    // The two targets are sought separately and may differ: a press on a button inside a draggable
    // panel goes to the button, and the drag to the panel.
    press.pressed = NearestWith<IPointerHandler>(hit);
    press.dragged = NearestWith<IDragHandler>(hit);
    Send(press.pressed, &IPointerHandler::OnPointerDown, press.event);
}

void EventSystem::Move(Press& press) {
    if (!press.dragged) return;
    if (!press.dragging) {
        if (!StartsDrag(press.dragged, press.event)) return;
        press.dragging = true;
        // Once another node takes the drag, the pressed one is released and forgotten, so End
        // sends it neither a second release nor a click. A node that takes both, such as a slider,
        // stays pressed throughout.
        if (press.pressed != press.dragged) {
            Send(std::exchange(press.pressed, nullptr), &IPointerHandler::OnPointerUp, press.event,
                 Disabled::Include);
        }
        Send(press.dragged, &IDragHandler::OnBeginDrag, press.event);
    }
    Send(press.dragged, &IDragHandler::OnDrag, press.event);
}

void EventSystem::End(const Press& press, bool mayClick) const {
    Send(press.pressed, &IPointerHandler::OnPointerUp, press.event, Disabled::Include);
    // The hit is looked up again after the release, so a pointer that slid off, or a node that the
    // release handler hid, gets no click.
    if (mayClick && press.pressed &&
        NearestWith<IPointerHandler>(TopmostAt(press.event.position)) == press.pressed) {
        Send(press.pressed, &IPointerHandler::OnPointerClick, press.event);
    }
    if (press.dragging) Send(press.dragged, &IDragHandler::OnEndDrag, press.event, Disabled::Include);
}

void EventSystem::TurnWheel() const {
    const Ref<Node> hit = TopmostAt(Input().MousePosition());
    // Only the topmost hit is followed upwards, so a graphic in front keeps the wheel from a view
    // behind it.
    if (const Ref<ScrollView> view = hit ? hit->GetInParents<ScrollView>() : nullptr)
        view->TurnWheel(Input().Wheel());
}

}  // namespace engine
