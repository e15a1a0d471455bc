#include "engine/document/widgets.h"

#include <algorithm>

namespace engine::document {

Button::Button(std::string text, std::function<void()> onClick) : TextElement(std::move(text)) {
    if (onClick) Clicked.Subscribe(nullptr, std::move(onClick));
}

Slider::Slider(std::string label, float low, float high) : Field(std::move(label)) {
    SetRange(low, high);
}

void Slider::SetRange(float newLow, float newHigh) {
    low = newLow;
    high = newHigh;
    SetValue(Value());
}

float Slider::Accepted(float wanted) const {
    return std::clamp(wanted, std::min(low, high), std::max(low, high));
}

DropdownField::DropdownField(std::string label, std::vector<std::string> choices) : Field(std::move(label)) {
    SetChoices(std::move(choices));
}

void DropdownField::SetChoices(std::vector<std::string> value) {
    choices = std::move(value);
    SetValueWithoutNotify(choices.empty() ? "" : choices.front());
}

Foldout::Foldout(std::string text) {
    SetContentContainer(AddPart("content"));
    SetText(std::move(text));
    SetValueWithoutNotify(false);
    header.ValueChanged.Subscribe(this, [this](bool open) {
        SetValueWithoutNotify(open);
        Dispatch([&] { ValueChanged.Raise(open); });
    });
}

void Foldout::SetValueWithoutNotify(bool open) {
    header.SetValueWithoutNotify(open);
    ContentContainer().style.display = open ? Display::Flex : Display::None;
}

ScrollView::ScrollView(std::string name) : Element(std::move(name)) {
    SetContentContainer(AddPart("content"));
}

}  // namespace engine::document
