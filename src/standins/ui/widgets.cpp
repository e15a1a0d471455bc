#include "standins/ui/widgets.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/localization/localization.h"

namespace standins::ui {
namespace {

using engine::Align;
using engine::Font;

constexpr int InterfaceLayer = 5;
constexpr float ButtonRadius = 20;

/// A face that stands on a darker lip.
std::pair<engine::Button&, Node&> AddBlankButton(Node& parent, std::string name, const Place& place,
                                                 engine::Color tone) {
    // The lip is the full-sized outer node, in the tone mixed with the dark Well colour. The face
    // is its child and ends 6 units above the lip's bottom edge, which leaves the darker strip
    // visible.
    engine::Image& lip =
        AddPanel(parent, std::move(name), place.AboutMiddle(), Mix(tone, color::Well, 0.4f), ButtonRadius);
    lip.catchesPointer = true;
    Node& face = AddPanel(lip.GetNode(), "Face", {Wide(), Tall(0, 6)}, tone, ButtonRadius).GetNode();
    // The button sits on the lip, so the strip below the face can be pressed too. Callers put
    // their caption or icon on the face.
    return {lip.GetNode().Add<engine::Button>(), face};
}

}  // namespace

// Returns the same node, so that a call can be nested where a parent is expected.
Node& MakeScreenCanvas(Node& node, float sortOrder) {
    node.SetLayer(InterfaceLayer);
    node.Add<engine::Canvas>(engine::Canvas::OnScreen{.sortOrder = sortOrder}).Fit();
    return node;
}

engine::Image& AddPanel(Node& parent, std::string name, const Place& place, engine::Color color,
                        float radius) {
    auto& panel = AddGroup(parent, std::move(name), place).Add<engine::Image>();
    panel.color = color;
    panel.cornerRadius = radius;
    return panel;
}

Node& AddWindow(Node& parent, const Place& place) {
    engine::Image& window = AddPanel(parent, "Window", place, color::Window, 40);
    window.borderWidth = 3;
    window.borderColor = color::Card;
    window.shadow = 36;
    return window.GetNode();
}

engine::Label& AddText(Node& parent, const Place& place, const Type& type, std::string text) {
    auto& label = AddGroup(parent, "Text", place).Add<engine::Label>();
    label.style = {
        .font = type.font, .size = type.size, .horizontal = type.horizontal, .vertical = Align::Center};
    label.color = type.color;
    // Sets how far a long text may shrink: a caption of size 34 goes down to 20.4 and no further.
    label.minSize = 0.6f * type.size;
    label.SetText(std::move(text));
    return label;
}

engine::Label& AddIcon(Node& parent, const Place& place, std::string name, float size, engine::Color color) {
    engine::Label& icon = AddText(parent, place, {size, Font::Icons, color, Align::Center}, std::move(name));
    // The text is one word that stands for a single icon, so it must not be broken over lines.
    icon.style.wrap = false;
    return icon;
}

engine::Button& AddButton(Node& parent, std::string name, const Place& place, std::string caption,
                          engine::Color tone) {
    const auto [button, face] = AddBlankButton(parent, std::move(name), place, tone);
    AddText(face, {Wide(16), Tall(2)}, {34, Font::ExtraBold, color::Text, Align::Center}, std::move(caption));
    return button;
}

engine::Button& AddIconButton(Node& parent, std::string name, const Place& place, std::string icon,
                              engine::Color tone) {
    const auto [button, face] = AddBlankButton(parent, std::move(name), place, tone);
    AddIcon(face, {}, std::move(icon), 52);
    return button;
}

// The toggle belongs to the row's node and the row catches the pointer, so a press anywhere on the
// row switches it.
engine::Toggle& MakeSwitch(engine::Image& row, bool on) {
    row.catchesPointer = true;
    auto& toggle = row.GetNode().Add<engine::Toggle>();
    toggle.offColor = color::Raised;
    toggle.onColor = color::Accent;
    toggle.track = AddPanel(row.GetNode(), "Track", {Right(24, 112), Middle(60)}, toggle.offColor, Round);
    // The rail is 112 - 2 x 30 = 52 wide. A knob 48 across that is centred on either end of it
    // stays 30 - 24 = 6 inside the track, the same gap as the (60 - 48) / 2 = 6 above and below.
    Node& rail = AddGroup(toggle.track->GetNode(), "Rail", {Wide(30), Tall()});
    toggle.knob = RectOf(AddPanel(rail, "Knob", Size(48, 48), color::Text, Round).GetNode());
    // Comes last, once the colours, track and knob that show the state are in place. It does not
    // notify, since the initial state is no change made by the player.
    toggle.SetOn(on, false, engine::Notify::No);
    return toggle;
}

std::string Wording(std::string_view key) {
    return engine::Strings().IsReady() ? engine::Strings().Get(key) : std::string(key);
}

}  // namespace standins::ui
