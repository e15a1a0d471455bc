#pragma once

#include <memory>
#include <string>

#include "engine/document/widgets.h"

// Style shortcuts for document elements. Each gives back the element that it styled or added.
namespace Quorvel::UIElementExtensions {

inline constexpr float BubbleRoundness = 5;
inline constexpr float HorizontalPadding = 4;
inline constexpr float HeaderLabelFontSize = 16;
inline constexpr float SmallLabelFontSize = 10;

using engine::document::Element;
using engine::document::Label;

Element& SetFontSize(Element& element, float size);
Element& SetOpacity(Element& element, float opacity);
Element& SetColor(Element& element, engine::Color color);
Element& SetBorderRadius(Element& element, float radius);
Element& SetPadding(Element& element, float padding);
Element& SetMargin(Element& element, float margin);
Element& SetBorderWidth(Element& element, float width);
Element& SetBorderColor(Element& element, engine::Color color);
/// A rounded, translucent grey box with room inside and around it.
Element& MakeElementBubble(Element& element);

/// With a null container these only make the element.
std::shared_ptr<Label> AddLabel(Element* container, std::string text);
std::shared_ptr<Label> AddLabelSmall(Element* container, std::string text);
std::shared_ptr<Label> AddLabelHeader(Element* container, std::string text);
std::shared_ptr<Element> AddSpace(Element* container, float height);

}  // namespace Quorvel::UIElementExtensions
