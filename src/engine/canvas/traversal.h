#pragma once

#include <vector>

#include "engine/canvas/widget.h"

// The passes over a tree of widgets. Each leaves out inactive and concealed nodes and nested canvases.
namespace engine {

/// Brings every rectangle at and under `root` up to date.
void ArrangeTree(Node& root);
/// `transform` is that of `root`.
void PaintTree(Node& root, const Mat4& transform, DrawList& list);
/// Appends the nodes that catch the pointer at that point, in painting order.
void CollectHits(Node& root, Vec2 screenPoint, std::vector<Ref<Node>>& hits);

/// False when the node is inactive or in a view that is hidden or hiding.
bool IsOnShow(const Node& node);

}  // namespace engine
