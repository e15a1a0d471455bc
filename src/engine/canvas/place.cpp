/*
 * Turns a `Place` into the settings of a rectangle, adding the rectangle where the node has none.
 */
#include "engine/canvas/place.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"

namespace engine::place {

Node& SetPlace(Node& node, const Place& place) {
    RectTransform& rect = RectOf(node);
    // `Left(24, 200)` puts both anchors and the pivot at 0, so position 24 is the left edge's
    // distance from the parent's.
    rect.SetAnchors({place.x.anchorMin, place.y.anchorMin}, {place.x.anchorMax, place.y.anchorMax});
    rect.SetPivot({place.x.pivot, place.y.pivot});
    rect.SetSizeDelta({place.x.size, place.y.size});
    rect.SetAnchoredPosition({place.x.position, place.y.position});
    return node;
}

Node& AddGroup(Node& parent, std::string name, const Place& place) {
    return SetPlace(AddRect(parent, std::move(name)).GetNode(), place);
}

}  // namespace engine::place
