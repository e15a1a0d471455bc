/*
 * Builds the document's input widgets out of smaller elements. Clicks, drags and keystrokes end in
 * a field's SetValue, which passes the wish through Accepted and raises events only when the
 * stored value differs. The Update methods then copy the value to the parts that show it, so
 * handlers of input seldom touch the visuals themselves. Popups and foldouts instead change the
 * element tree or a style directly.
 */
#include "engine/document/widgets.h"

#include <algorithm>

#include "engine/document/scrolling.h"
#include "engine/input/line_editing.h"

namespace engine::document {
namespace {

constexpr float SliderThumbLength = 14;
constexpr float ChoiceHeight = 28;
constexpr float PopupInsets = 6;
constexpr std::size_t MostChoicesInView = 8;
/// In panel units: how far apart the presses of a double click may be.
constexpr float DoubleClickSlip = 8;

// Climbs until an element has no parent, so an element outside a tree is its own root.
Element& RootOf(Element& element) {
    return element.Parent() ? RootOf(*element.Parent()) : element;
}

/// Below `anchor` if there is room, otherwise above it.
void PlacePopup(Style& style, const Rect& anchor, std::size_t choiceCount, float panelHeight) {
    // Three choices need 3 * 28 + 6 = 90 units. Twenty are cut to eight, 230 units, and the rest
    // must be scrolled to.
    const float height = std::min(choiceCount, MostChoicesInView) * ChoiceHeight + PopupInsets;
    const float top =
        anchor.Max().y + height <= panelHeight ? anchor.Max().y : std::max(anchor.y - height, 0.f);
    // Replaces the whole style, so anything set on it earlier is lost.
    style = {.width = anchor.width, .height = height, .offset = {.left = anchor.x, .top = top}};
}

}  // namespace

Track::Track(FlexDirection direction) : axis(direction == FlexDirection::Row ? 0 : 1), thumb(AddPart()) {}

// The percentage offset and the negative margin together keep the thumb inside the rail. With a
// rail of 114, a thumb of 14 and position 0.5, the offset is 57 and the margin -7, so the thumb
// starts at 50, half of its way of 100.
void Track::PlaceThumb(float position, float length) {
    const bool sideways = axis == 0;
    thumb.AddClass(sideways ? "ui-slider-thumb" : "ui-scrollbar-thumb");
    (sideways ? thumb.style.width : thumb.style.height) = length;
    (sideways ? thumb.style.offset.left : thumb.style.offset.top) = document::Percent(position * 100);
    (sideways ? thumb.style.margin.left : thumb.style.margin.top) = -position * length;
}

// The inverse of PlaceThumb, with the pointer at the thumb's middle: 57 units along a rail of 114
// with a thumb of 14 gives (57 - 7) / 100 = 0.5.
void Track::Drag(Vec2 panelPoint, Vec2) {
    const float length = thumb.computed.bounds.Size()[axis];
    const float way = computed.bounds.Size()[axis] - length;
    // A thumb that fills the track has no way to go, and the division below needs a positive one.
    if (way <= 0) return;
    const float position = (panelPoint[axis] - computed.bounds.Min()[axis] - length / 2) / way;
    Dispatch([&] { Moved.Raise(std::clamp(position, 0.f, 1.f)); });
}

Toggle::Toggle(std::string label) : Field(std::move(label)) {
    LabelElement().AddClass("ui-toggle-label");
    Input().RemoveClass("ui-field-input");
    Input().AddClass("ui-toggle-input");
}

void Toggle::LookLikeAHeader() {
    isHeader = true;
    Input().AddClass("ui-header-input");
}

void Toggle::Update() {
    const char* box = Value() ? "check_box" : "check_box_outline_blank";
    const char* arrow = Value() ? "expand_more" : "chevron_right";
    mark.SetText(isHeader ? arrow : box);
    mark.EnableClass("ui-toggle-mark-on", Value());
}

void TextField::SetFocused(bool focused) {
    // Having a selection is what marks the field as focused; the other methods test it before they
    // act.
    selection = focused ? std::optional(LineSelection::At(Value().size())) : std::nullopt;
}

void TextField::Press(Vec2 panelPoint, Modifiers held) {
    if (!selection) return;
    const bool secondPress = clicks.IsSecondPress(panelPoint, DoubleClickSlip);
    selection = SelectionAfterPress(Value(), *selection, box.PlaceAt(panelPoint), secondPress, held);
}

void TextField::Edit(const InputEvent& keystroke) {
    // EditLine changes the selection in place and returns the new text. A keystroke that only
    // moves the caret returns equal text, so no event is raised.
    if (selection) SetValue(EditLine(Value(), *selection, keystroke));
}

void TextField::Drag(Vec2 panelPoint, Vec2) {
    if (selection) selection->caret = box.PlaceAt(panelPoint);
}

void TextField::Update() {
    // The value may have been set by code since the last edit. If "hello" with its caret at 5
    // became "hi", the caret moves to 2 before the box gets it.
    if (selection) selection = ValidSelection(Value(), *selection);
    box.SetText(Value());
    box.selection = selection;
    box.EnableClass("ui-box-focused", selection.has_value());
}

Slider::Slider(std::string label, float low, float high) : Field(std::move(label)) {
    const auto rail = std::make_shared<Element>();
    rail->AddClass("ui-slider-rail");
    track.Insert(0, rail);
    track.AddClass("ui-slider-track");
    track.Moved.Subscribe(this,
                          [this](float position) { SetValue(glm::mix(LowValue(), HighValue(), position)); });
    // The value starts as 0 and is clamped here, so a slider from 5 to 10 begins at 5.
    SetRange(low, high);
}

void Slider::SetRange(float newLow, float newHigh) {
    low = newLow;
    high = newHigh;
    // Sends the old value through Accepted again: 8 becomes 5 in a range of 0 to 5.
    SetValue(Value());
}

void Slider::Update() {
    // An empty range would divide by zero. A reversed one works: 8 between 10 and 0 lies at 0.2.
    track.PlaceThumb(low == high ? 0 : (Value() - low) / (high - low), SliderThumbLength);
}

float Slider::Accepted(float wanted) const {
    // std::clamp needs its bounds in order, which a reversed range does not give.
    return std::clamp(wanted, std::min(low, high), std::max(low, high));
}

DropdownField::DropdownField(std::string label, std::vector<std::string> choices) : Field(std::move(label)) {
    Input().AddNew<Caption>("ui-dropdown-arrow", "arrow_drop_down");
    SetChoices(std::move(choices));
}

void DropdownField::SetChoices(std::vector<std::string> value) {
    choices = std::move(value);
    SetValueWithoutNotify(choices.empty() ? "" : choices.front());
}

void DropdownField::OnClick() {
    Element& root = RootOf(*this);
    Element& backdrop = *root.AddNew("popup");
    backdrop.AddClass("ui-fill");
    backdrop.Clicked.Subscribe(nullptr, [&backdrop] { backdrop.RemoveFromHierarchy(); });

    ScrollView& list = *backdrop.AddNew<ScrollView>();
    list.AddClass("ui-popup");
    PlacePopup(list.style, box.computed.bounds, choices.size(), root.computed.bounds.height);
    for (const std::string& choice : choices) {
        Button& row = *list.AddNew<Button>(choice, [&backdrop] { backdrop.RemoveFromHierarchy(); });
        row.AddClass("ui-choice");
        // PlacePopup counts on this height for each row.
        row.style.minHeight = ChoiceHeight;
        // The text is captured as a copy, so the row keeps its choice even if SetChoices replaces
        // the list meanwhile.
        row.Clicked.Subscribe(this, [this, choice] { SetValue(choice); });
    }
}

Foldout::Foldout(std::string text) {
    SetContentContainer(AddPart("content"));
    ContentContainer().AddClass("ui-foldout-content");
    header.LookLikeAHeader();
    SetText(std::move(text));
    // The header is already false; this call is needed to hide the content.
    SetValueWithoutNotify(false);
    // Clicks and SetValue both change the header and arrive here. Setting the header again without
    // notice raises nothing, so this cannot loop.
    header.ValueChanged.Subscribe(this, [this](bool open) {
        SetValueWithoutNotify(open);
        Dispatch([&] { ValueChanged.Raise(open); });
    });
}

void Foldout::SetValueWithoutNotify(bool open) {
    header.SetValueWithoutNotify(open);
    ContentContainer().style.display = open ? Display::Flex : Display::None;
}

}  // namespace engine::document
