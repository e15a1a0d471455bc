/*
 * Sets styles on document elements and builds labels and spacers from them. The setters return
 * their argument, so calls can be nested or chained into a return. The Add functions make the
 * element, place it through AddTo and style it afterwards, which works the same with or without a
 * container.
 */
#include "framework/foundation/toolkit/ui_element_extensions.h"

namespace Quorvel::UIElementExtensions {
namespace {

using engine::document::Sides;

constexpr float SmallLabelOpacity = 0.65f;
constexpr float BubbleSpacing = 5;
constexpr engine::Color BubbleColor{0.35f, 0.35f, 0.35f, 0.35f};

// Returns what the container's Add gives back, or the element itself when there is no container,
// so callers can style the result without a check.
template <class T>
std::shared_ptr<T> AddTo(Element* container, std::shared_ptr<T> element) {
    return container ? container->Add(element) : element;
}

// Changes only left and right, so it must run after SetPadding, which overwrites all four sides.
Element& PadSides(Element& element) {
    element.style.padding.left = element.style.padding.right = HorizontalPadding;
    return element;
}

}  // namespace

Element& SetFontSize(Element& element, float size) {
    element.style.fontSize = size;
    return element;
}

Element& SetOpacity(Element& element, float opacity) {
    element.style.opacity = opacity;
    return element;
}

Element& SetColor(Element& element, engine::Color color) {
    element.style.color = color;
    return element;
}

Element& SetBorderRadius(Element& element, float radius) {
    element.style.borderRadius = radius;
    return element;
}

Element& SetPadding(Element& element, float padding) {
    element.style.padding = Sides<float>::All(padding);
    return element;
}

Element& SetMargin(Element& element, float margin) {
    element.style.margin = Sides<float>::All(margin);
    return element;
}

Element& SetBorderWidth(Element& element, float width) {
    element.style.borderWidth = Sides<float>::All(width);
    return element;
}

Element& SetBorderColor(Element& element, engine::Color color) {
    element.style.borderColor = Sides<engine::Color>::All(color);
    return element;
}

// The order matters for the padding: SetPadding puts 5 on every side, then PadSides lowers left
// and right to 4, leaving 5 at top and bottom.
Element& MakeElementBubble(Element& element) {
    element.style.backgroundColor = BubbleColor;
    // Keeps the content from showing outside the box.
    element.style.overflow = engine::document::Overflow::Hidden;
    SetBorderRadius(element, BubbleRoundness);
    SetPadding(element, BubbleSpacing);
    SetMargin(element, BubbleSpacing);
    return PadSides(element);
}

std::shared_ptr<Label> AddLabel(Element* container, std::string text) {
    return AddTo(container, std::make_shared<Label>(std::move(text)));
}

// Builds on AddLabel, then sets size 10, opacity 0.65 and a side padding of 4. Top and bottom
// padding keep their values.
std::shared_ptr<Label> AddLabelSmall(Element* container, std::string text) {
    auto label = AddLabel(container, std::move(text));
    SetFontSize(*label, SmallLabelFontSize);
    SetOpacity(*label, SmallLabelOpacity);
    PadSides(*label);
    return label;
}

std::shared_ptr<Label> AddLabelHeader(Element* container, std::string text) {
    auto label = AddLabel(container, std::move(text));
    SetFontSize(*label, HeaderLabelFontSize);
    return label;
}

// An element without content, of which only the height is set.
std::shared_ptr<Element> AddSpace(Element* container, float height) {
    auto space = AddTo(container, std::make_shared<Element>());
    space->style.height = height;
    return space;
}

}  // namespace Quorvel::UIElementExtensions
