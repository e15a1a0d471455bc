/*
 * Builds the controls that the player operates out of panels, labels and icons. A button has two
 * layers: an outer node that catches the pointer and carries the component, and a child that
 * carries the look, by whose name and child order the caption is found again later. Switch, slider
 * and text field put their component on the node that catches the pointer and give it references
 * to their parts. The stepper is assembled from two ordinary buttons and a label.
 */
#include "content/ui/controls.h"

#include "game/input/animated_button.h"

namespace content::ui {
namespace {

using engine::Button;
using engine::Color;
using engine::Image;
using engine::Label;

/// The darker edge that shows under a solid button's face.
constexpr float Lip = 6;
constexpr float CaptionMargin = 16;
// AddButton gives the face this name and CaptionOf looks it up, so both must use the same one.
constexpr const char* FaceName = "Face";

/// An icon's side, as a share of the text's size.
constexpr float IconScale = 1.3f;

constexpr Type ButtonType(float size) {
    return type::Heading.Sized(size).Centered();
}

Image& AddKnob(Node& rail, float side) {
    Image& knob = AddPanel(rail, "Knob", Size(side, side), color::Text, Round);
    knob.shadow = 10;
    return knob;
}

/// A clear area that catches the pointer.
Node& AddTouchArea(Node& parent, std::string name, const Place& place) {
    Image& area = AddPanel(parent, std::move(name), place.AboutMiddle(), Color());
    area.catchesPointer = true;
    return area.GetNode();
}

// An image that is already there is reused and keeps its look. Only a node without one gets a
// clear panel, so that there is something to catch the pointer.
Node& CatchPointer(Node& node) {
    const engine::Ref<Image> image = node.Get<Image>();
    (image ? *image : MakePanel(node, Color())).catchesPointer = true;
    return node;
}

}  // namespace

// A tone that is not fully opaque gets a clear outer node and no lip, because a darker ground
// would show through the face. A solid face stops 6 above the bottom and leaves the lip visible
// there.
Button& AddButton(Node& parent, std::string name, const Place& place, const Face& face) {
    const bool solid = face.tone.a >= 1;
    Node& node = AddPanel(parent, std::move(name), place.AboutMiddle(),
                          solid ? Darker(face.tone, 0.35f) : Color(), face.radius)
                     .GetNode();
    Node& top =
        AddPanel(node, FaceName, {Wide(), Tall(0, solid ? Lip : 0)}, face.tone, face.radius).GetNode();

    // Without an icon the caption is added even for an empty key, which gives code a label to
    // fill. With an icon and no key there is no caption until CaptionOf asks for one.
    if (face.icon.empty()) {
        AddCaption(top, {Wide(CaptionMargin), Tall(2)}, ButtonType(face.textSize), face.key);
    } else {
        Label& icon = AddIcon(top, Size(IconScale * face.textSize, IconScale * face.textSize), face.icon);
        if (!face.key.empty()) AddCaptionAfter(icon, ButtonType(face.textSize), face.key);
    }
    // The component goes on the outer node, so the lip can be pressed as well as the face.
    Button& button = face.springs ? CatchPointer(node).Add<game::AnimatedButton>() : MakeButton(node);
    if (face.answersEnter) node.Add<engine::EnterClicks>();
    return button;
}

// Works on buttons from AddButton, since it expects the face and a label as its last child. A
// caption is added after its icon and so comes last; if the last label is in the icon font, the
// button has no caption yet. The text size is then worked back from the icon: a size of 34 gave an
// icon of 44.2, and 44.2 / 1.3 is 34 again.
Label& CaptionOf(Button& button) {
    Label& last = *button.GetNode().Find(FaceName)->Children().back()->Get<Label>();
    return last.style.font == engine::Font::Icons
               ? AddCaptionAfter(last, ButtonType(last.style.size / IconScale), {})
               : last;
}

Button& MakeButton(Node& node) {
    return CatchPointer(node).Add<Button>();
}

Button& AddCloseButton(Node& window) {
    // As high as the title line of a dialog, which starts at the same gap from the top.
    constexpr float Side = 88;
    return AddButton(window, "CloseButton", {Right(Gap, Side), Top(Gap, Side)},
                     {.icon = "close", .tone = tone::Neutral, .textSize = 40});
}

Stepper AddStepper(Node& parent, const Place& place, const Type& type) {
    Node& well = AddPanel(parent, "Stepper", place, color::Well, ControlRadius).GetNode();
    // The buttons are squares of the well's height, so `place` must already yield that height
    // here. At 80 the buttons are 80 wide, their text size is 36 and their icons measure 46.8.
    const float side = RectOf(well).LocalRect().height;
    const auto addStep = [&](std::string name, Span span, std::string icon) -> Button& {
        return AddButton(well, std::move(name), {span, Tall()},
                         {.icon = std::move(icon), .tone = tone::Neutral, .textSize = 0.45f * side});
    };
    // Braces are evaluated from left to right, so the nodes are created in the order minus, value,
    // plus.
    return {addStep("MinusButton", Left(0, side), "remove"),
            AddText(well, {Wide(side + 4), Tall()}, type.Centered()),
            addStep("PlusButton", Right(0, side), "add")};
}

engine::Toggle& AddSwitch(Node& parent, std::string name, const Place& place, std::string key) {
    constexpr float TrackWidth = 112;
    constexpr float TrackHeight = 60;
    Node& node = AddTouchArea(parent, std::move(name), place);
    // The right margin keeps a long caption from running under the track.
    if (!key.empty()) AddCaption(node, {Wide(0, TrackWidth + Gap), Tall()}, type::Strong, std::move(key));

    auto& toggle = node.Add<engine::Toggle>();
    // The colours are set before the track is made, because the track starts out in `offColor`.
    toggle.offColor = color::Raised;
    toggle.onColor = color::Accent;
    toggle.track =
        AddPanel(node, "Track", {Right(0, TrackWidth), Middle(TrackHeight)}, toggle.offColor, Round);
    // The rail is inset by half the track's height, 30 at each end. A knob of 48 centred on an end
    // of the rail thus keeps 6 clear of the track's edge.
    Node& rail = AddGroup(toggle.track->GetNode(), "Rail", {Wide(TrackHeight / 2), Tall()});
    toggle.knob = RectOf(AddKnob(rail, TrackHeight - 12).GetNode());
    return toggle;
}

engine::Slider& AddSlider(Node& parent, std::string name, const Place& place) {
    constexpr float KnobSide = 60;
    Node& node = AddTouchArea(parent, std::move(name), place);
    // Inset by half a knob, so that a knob centred on either end of the track stays within the
    // touch area.
    Node& track = AddPanel(node, "Track", {Wide(KnobSide / 2), Middle(20)}, color::Raised, Round).GetNode();
    auto& slider = node.Add<engine::Slider>();
    slider.fill = RectOf(AddPanel(track, "Fill", {}, color::Accent, Round).GetNode());
    slider.handle = RectOf(AddKnob(track, KnobSide).GetNode());
    return slider;
}

engine::TextField& AddTextField(Node& parent, std::string name, const Place& place,
                                std::string placeholderKey) {
    Image& well = AddPanel(parent, std::move(name), place, color::Well, ControlRadius);
    well.borderWidth = 3;
    well.borderColor = color::Accent;
    well.catchesPointer = true;

    Node& node = well.GetNode();
    // Typed text and placeholder share one place, so the text appears just where the placeholder
    // stood.
    const Place line{Wide(Gap), Tall()};
    auto& field = node.Add<engine::TextField>();
    field.label = AddText(node, line, type::Heading);
    field.placeholder = AddCaption(node, line, type::Heading.In(color::Raised), std::move(placeholderKey));
    return field;
}

Lock AddLock(Node& card) {
    Image& cover = AddPanel(card, "Lock", {}, Mix(color::Window, color::Well, 0.5f));
    cover.catchesPointer = true;
    Node& node = cover.GetNode();
    // The centres of badge and reason are 106 apart and their half heights add up to 52 + 42 = 94,
    // which leaves a gap of 12.
    AddBadge(node, {Middle(104), Middle(104, 44)}, "lock", palette::Slate);
    return {node, AddText(node, {Wide(Gap), Middle(84, -62)}, type::Strong.In(color::Muted).Centered())};
}

}  // namespace content::ui
