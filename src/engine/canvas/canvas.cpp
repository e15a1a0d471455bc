/*
 * Keeps the roots of widget trees sized and placed, and passes their trees on to be arranged and
 * painted. On-screen canvases join a shared list when enabled and leave it when disabled; the
 * layout phase fits each listed canvas before arranging its tree. In-world canvases stay out of
 * that list, so drawing them arranges them first.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "base/runtime.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/traversal.h"
#include "engine/platform/application.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

std::vector<Canvas*>& ScreenCanvases() {
    struct Registry {
        std::vector<Canvas*> canvases;
    };
    return base::Static<Registry>().canvases;
}

}  // namespace

Canvas::Canvas(OnScreen screen) : screen(screen) {}

Canvas::Canvas(InWorld world) : worldSize(world.size) {}

float Canvas::ScaleFactor() const {
    if (!screen) return 1;
    // The floor of one pixel keeps the scale above zero on an empty screen, since Fit divides by
    // it. With a reference of 1920 by 1080, a 2560 by 1080 screen gives 1.33 and 1; the smaller
    // wins, so the canvas becomes 2560 by 1080 units.
    const Vec2 scales = glm::max(Screen().Size(), 1.f) / screen->referenceSize;
    return std::min(scales.x, scales.y);
}

bool Canvas::IsInWorld() const {
    return !screen;
}

float Canvas::SortOrder() const {
    return screen ? screen->sortOrder : 0;
}

Rect Canvas::Extent() const {
    return RectOf(GetNode()).LocalRect();
}

void Canvas::Draw(DrawList& list) {
    if (IsInWorld()) ArrangeTree(GetNode());
    PaintTree(GetNode(), IsInWorld() ? Mat4() : GetNode().WorldMatrix(), list);
}

void Canvas::Fit() {
    Node& node = GetNode();
    RectTransform& rect = RectOf(node);
    rect.SetSizeDelta(screen ? Screen().Size() / ScaleFactor() : worldSize);
    if (!screen) return;
    const Vec3 center(Screen().Size() / 2.f, 0);
    if (node.Position() != center) node.SetPosition(center);
    if (node.LocalScale() != Vec3(ScaleFactor())) node.SetLocalScale(Vec3(ScaleFactor()));
}

std::span<Canvas* const> Canvas::OnScreenCanvases() {
    return ScreenCanvases();
}

void Canvas::ArrangeScreens() {
    for (Canvas* canvas : ScreenCanvases()) {
        canvas->Fit();
        ArrangeTree(canvas->GetNode());
    }
}

void Canvas::OnCreate() {
    Fit();
}

void Canvas::OnEnable() {
    if (!screen) return;
    std::vector<Canvas*>& canvases = ScreenCanvases();
    // Inserting after equals keeps the list sorted and puts the canvas enabled last on top of its
    // peers.
    canvases.insert(std::ranges::upper_bound(canvases, SortOrder(), {}, &Canvas::SortOrder), this);
}

void Canvas::OnDisable() {
    if (screen) std::erase(ScreenCanvases(), this);
}

void CanvasGroup::Affect(CanvasState& state, const Rect&) const {
    state.opacity *= alpha;
    // The flags are only ever cleared, so an inner group cannot give back what an outer one took.
    state.interactable &= interactable;
    state.catchesPointer &= blocksPointer;
}

void ClipRect::Affect(CanvasState& state, const Rect& rect) const {
    const Rect box = state.BoxAround(rect);
    state.clip = state.clip ? state.clip->Intersection(box) : box;
}

}  // namespace engine
