#pragma once

#include "engine/document/element.h"

// Flex layout on a single line. It fills in `Element::computed`.
namespace engine::document {

/// Lays out all that is displayed under `root`, which gets `size`. `sheet` may be null.
void LayOut(Element& root, Vec2 size, const StyleSheet* sheet);

/// The rest is for widgets that place their children themselves.

/// Updates and styles a child that was added during the layout, and all under it.
void ResolveStyles(Element& element);
/// Sizes the element's frame, lays out what it holds and returns its height.
float Arrange(Element& element, float width, std::optional<float> height = std::nullopt);
/// The usual way of `Element::ArrangeChildren`.
float ArrangeFlex(Element& parent, float width, std::optional<float> height);
/// The part of the frame inside border and padding, from the frame's top left.
Rect ContentBox(const Element& element);
void MoveTo(Element& element, Vec2 topLeft);

bool IsDisplayed(const Element& element);

}  // namespace engine::document
