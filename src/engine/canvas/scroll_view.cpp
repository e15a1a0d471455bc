/*
 * Scrolls by moving the content's node so that its top lies `offset` above the window's top.
 * Dragging, the wheel, `Reveal` and glides all end in `MoveTo`, which clamps and stores the
 * offset. A glide is a routine that works off `glideLeft` frame by frame, so whoever takes over
 * the position must stop it first.
 */
#include <algorithm>
#include <cmath>

#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 140;
/// The time in which a glide covers two thirds of what is left.
constexpr float WheelGlideSeconds = 0.06f;
constexpr float FlingGlideSeconds = 0.3f;
/// A finger that rested this long before it lifted flings nothing.
constexpr float RestSeconds = 0.08f;
constexpr float NegligibleGlide = 0.5f;
constexpr float BarWidth = 8;
constexpr float BarInset = 6;

}  // namespace

float ScrollView::Offset() const {
    // The content may have shrunk since the last `MoveTo`.
    return std::min(offset, MaxOffset());
}

void ScrollView::SetOffset(float value) {
    glide.Stop();
    // `TurnWheel` adds to what is left, so a remainder would come back with the next notch.
    glideLeft = 0;
    MoveTo(value);
}

void ScrollView::Reveal(const RectTransform& item) {
    const RectTransform& own = RectOf(GetNode());
    const Rect box = item.ScreenRect();
    // How far the item sticks out over the top, in own units. At 30 the offset goes from 50 to 20.
    // The top takes precedence when the item sticks out at both ends.
    const float above = own.ScreenToLocal(box.Max()).y - own.LocalRect().Max().y;
    const float below = own.LocalRect().y - own.ScreenToLocal(box.Min()).y;
    SetOffset(Offset() + (above > 0 ? -above : std::max(below, 0.f)));
}

void ScrollView::TurnWheel(float notches) {
    // Adds to the unfinished distance, so quick notches add up. One notch of -1 is 140 units
    // towards the end.
    glideLeft -= notches * UnitsPerNotch;
    glide.Stop();
    glide = StartRoutine(Glide(WheelGlideSeconds));
}

void ScrollView::Arrange() {
    MoveTo(offset);
}

void ScrollView::Paint(DrawList& list, const Rect& rect, const CanvasState& state) {
    const float range = MaxOffset();
    if (range <= 0 || barColor.a <= 0) return;
    const float track = rect.height - 2 * BarInset;
    // The window's share of the content: a window of 212 over content of 424 has a track of 200
    // and a bar of 100. The early return also keeps `range` from dividing by zero below.
    const float length = track * rect.height / (rect.height + range);
    const float bottom = rect.y + BarInset + (track - length) * (1 - Offset() / range);
    list.AddRect({rect.Max().x - BarInset - BarWidth, bottom, BarWidth, length},
                 {.color = state.Shade(barColor), .cornerRadius = BarWidth / 2});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    // Stops a running glide where it is.
    SetOffset(offset);
    speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float distance = event.delta.y / GetNode().WorldScale().y;
    MoveTo(offset + distance);
    // Averages with the earlier speed, so one uneven frame counts half: 10 units in 0.01 s take 0
    // to 500, and the same again to 750.
    if (Time().unscaledDelta > 0) speed = (speed + distance / Time().unscaledDelta) / 2;
    lastDrag = Time().unscaledNow;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!IsActiveAndEnabled() || Time().unscaledNow - lastDrag > RestSeconds) return;
    // `Glide` starts at about `glideLeft / seconds`, which is the finger's own speed. At 1000
    // units a second the fling covers 300.
    glideLeft = speed * FlingGlideSeconds;
    glide = StartRoutine(Glide(FlingGlideSeconds));
}

float ScrollView::MaxOffset() const {
    return std::max(content->LocalRect().height - RectOf(GetNode()).LocalRect().height, 0.f);
}

void ScrollView::MoveTo(float wanted) {
    offset = std::clamp(wanted, 0.f, MaxOffset());
    const Rect window = RectOf(GetNode()).LocalRect();
    Node& node = content->GetNode();
    const float top = content->LocalRect().Max().y;
    // With the window's top at 100, an offset of 50 and a content top 200 above its pivot, y is
    // -50.
    const Vec3 position(node.LocalPosition().x, window.Max().y + offset - top, 0);
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
}

Routine ScrollView::Glide(float seconds) {
    while (std::abs(glideLeft) > NegligibleGlide) {
        // The exponential makes the path independent of the frame rate: two short frames leave as
        // much as one of their joint length. `glideLeft` shrinks even when `MoveTo` clamps, so the
        // loop also ends at an edge.
        const float step = glideLeft * (1 - std::exp(-Time().unscaledDelta / seconds));
        glideLeft -= step;
        MoveTo(offset + step);
        co_await NextFrame();
    }
}

}  // namespace engine
