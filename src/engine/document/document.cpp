/*
 * Ties a tree of elements to the screen: enabling builds it, each late frame runs its schedules
 * and lays it out, and drawing paints it. The scale from the last layout serves input and painting
 * alike, so both agree with what was laid out.
 */
#include "engine/document/document.h"

#include <algorithm>

#include "engine/document/layout.h"
#include "engine/document/painter.h"
#include "engine/platform/application.h"

namespace engine::document {

Vec2 Document::ScreenToPanel(Vec2 screenPoint) const {
    // On a screen 1080 pixels high at 2 pixels per unit, a screen y of 1000 becomes a panel y of
    // 40.
    return Vec2(screenPoint.x, Screen().Size().y - screenPoint.y) / pixelsPerUnit;
}

Vec2 Document::PanelToScreen(Vec2 panelPoint) const {
    return {panelPoint.x * pixelsPerUnit, Screen().Size().y - panelPoint.y * pixelsPerUnit};
}

bool Document::Dispatch() {
    std::vector<Ref<Document>> shown;
    for (Document* document : Listing<Document>::All()) {
        if (!document->root) continue;
        const auto isBelow = [&](const Ref<Document>& other) {
            return other->SortOrder() <= document->SortOrder();
        };
        // Keeps the list in descending order. Among equals the one listed later goes first: orders
        // 0, 100, 0 are visited as second, third, first.
        shown.insert(std::ranges::find_if(shown, isBelow), document);
    }
    return std::ranges::any_of(
        shown, [](const Ref<Document>& document) { return document && document->HandleInput(); });
}

bool Document::HandleInput() {
    return root && input.Handle(root, [this](Vec2 point) { return ScreenToPanel(point); });
}

void Document::Draw(DrawList& list) {
    if (root) Painter(list, pixelsPerUnit, input.Hovered().get()).Paint(*root);
}

void Document::OnEnable() {
    root = std::make_shared<Element>();
    root->pickable = false;
    root->AddClass("ui-root");
    if (layout.build) layout.build(*root);
}

void Document::OnDisable() {
    input.Reset();
    root.reset();
}

void Document::OnLateFrame() {
    // Scheduled work may disable the document and so reset `root`; this copy keeps the tree alive
    // until the layout is done.
    const ElementPtr tree = root;
    if (!tree) return;
    tree->RunSchedules();
    // A slider that sets the scale would run away from under the pointer that drags it.
    if (!input.IsDragging()) pixelsPerUnit = Screen().dpi / panelSettings->referenceDpi;
    LayOut(*tree, Screen().Size() / pixelsPerUnit, layout.styles.get());
}

}  // namespace engine::document
