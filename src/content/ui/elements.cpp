/*
 * Makes the passive pieces that controls and screens are composed of: panels, text, icons,
 * pictures, gauges and layouts. The functions that begin with Make add components to a node they
 * are given, while those that begin with Add create a child first and mostly build on the former.
 * They return the part that callers go on to change, which for composites such as bubbles, bars
 * and thumbnails is the inner label or image and not the outer node. Some read the rectangle of a
 * node they have just added, so the parent needs its size before the call.
 */
#include "content/ui/elements.h"

#include "engine/canvas/localized_label.h"

namespace content::ui {
namespace {

using engine::Align;
using engine::Color;
using engine::Image;
using engine::Label;

/// The share of its size down to which text shrinks.
constexpr float SmallestText = 0.62f;

// Shared by MakeRow and MakeColumn. Callers set further options on the layout that is returned.
engine::StackLayout& MakeStack(Node& node, bool vertical, float spacing, Align along) {
    auto& stack = node.Add<engine::StackLayout>();
    stack.vertical = vertical;
    stack.spacing = spacing;
    stack.along = along;
    return stack;
}

}  // namespace

Image& MakePanel(Node& node, Color color, float radius) {
    RectOf(node);
    Image& panel = node.Add<Image>();
    panel.color = color;
    panel.cornerRadius = radius;
    return panel;
}

Image& AddPanel(Node& parent, std::string name, const Place& place, Color color, float radius) {
    return MakePanel(AddGroup(parent, std::move(name), place), color, radius);
}

Node& AddWindow(Node& parent, std::string name, const Place& place) {
    Image& window = AddPanel(parent, std::move(name), place.AboutMiddle(), color::Window, WindowRadius);
    window.borderWidth = 3;
    window.borderColor = color::Card;
    window.shadow = 36;
    // A press between the window's controls ends at the window and does not reach what lies behind
    // it.
    window.catchesPointer = true;
    return window.GetNode();
}

Label& MakeText(Node& node, const Type& type) {
    Label& label = node.Add<Label>();
    label.style = {
        .font = type.font, .size = type.size, .horizontal = type.horizontal, .vertical = type.vertical};
    label.color = type.color;
    // A text of size 34 may shrink to about 21. The limit is fixed here, so code that changes
    // `style.size` later must set it again, as AddIcon does.
    label.minSize = type.size * SmallestText;
    return label;
}

Label& AddText(Node& parent, const Place& place, const Type& type, std::string text) {
    Label& label = MakeText(AddGroup(parent, "Text", place), type);
    label.SetText(std::move(text));
    return label;
}

Label& AddCaption(Node& parent, const Place& place, const Type& type, std::string key) {
    Label& label = AddText(parent, place, type);
    // Without a key there is no LocalizedLabel, and the text is left to code.
    if (key.empty()) return label;
    // The name is set first, because the next line moves the key away.
    label.GetNode().SetName(key);
    label.GetNode().Add<engine::LocalizedLabel>(engine::LocalizedString{std::move(key)});
    return label;
}

// The icon's name is the label's text, drawn in the icon font. The font size of 1 is a
// placeholder: the real one is the height of the label's own rectangle, which can be read only
// once the node exists. A place of 42 by 42 gives size 42.
Label& AddIcon(Node& parent, const Place& place, std::string name, Color color) {
    Label& icon = AddText(parent, place, Type{engine::Font::Icons, 1, color}.Centered(), std::move(name));
    icon.GetNode().SetName("Icon");
    icon.style.size = RectOf(icon.GetNode()).LocalRect().height;
    icon.style.wrap = false;
    // Replaces the limit that MakeText derived from the placeholder size.
    icon.minSize = 0;
    return icon;
}

// Turns the icon's parent into a centred row, so that parent should hold nothing but the icon and
// must not have a layout yet. Call it once for an icon, as each call adds another row layout and
// caption.
Label& AddCaptionAfter(Label& icon, const Type& type, std::string key) {
    constexpr float Spacing = 12;
    constexpr float Margins = 32;
    Node& row = *icon.GetNode().Parent();
    MakeRow(row, Spacing, Align::Center).stretchAcross = false;
    // Starts without a size, since the FitToLabel below is what sizes it.
    Label& caption = AddCaption(row, Size(0, 0), type, std::move(key));
    caption.style.wrap = false;
    auto& fit = caption.GetNode().Add<engine::FitToLabel>();
    fit.label = caption;
    // The part of the row's width that the caption cannot have: icon, gap and outer margins. For
    // an icon of 42 that is 42 + 12 + 32 = 86. The tab strip also reads this value to work out how
    // much room a tab needs.
    fit.parentMargins = icon.style.size + Spacing + Margins;
    return caption;
}

Node& AddBadge(Node& parent, const Place& place, std::string icon, Color color) {
    Node& tile = AddPanel(parent, "Badge", place, color.WithAlpha(0.2f), ControlRadius).GetNode();
    const engine::Vec2 size = RectOf(tile).LocalRect().Size();
    // Taken from the shorter side, so that the icon fits a tile that is not square: 120 by 60
    // gives 37.2.
    const float side = 0.62f * std::min(size.x, size.y);
    AddIcon(tile, Size(side, side), std::move(icon), Lighter(color, 0.2f));
    return tile;
}

Image& AddPicture(Node& parent, const Place& place, engine::Sprite sprite) {
    Image& picture = AddGroup(parent, "Picture", place).Add<Image>();
    picture.sprite = std::move(sprite);
    picture.keepAspect = true;
    return picture;
}

Image& AddThumbnail(Node& parent, const Place& place) {
    Node& tile = AddPanel(parent, "Thumbnail", place, Lighter(palette::Sky, 0.6f), ControlRadius).GetNode();
    // The margin follows the width written in `place`, not the laid-out one: a width of 100 leaves
    // 8 on each side. The picture comes back without a sprite, for the caller to set.
    return AddPicture(tile, Inset(0.08f * place.x.size));
}

// The pill follows its text, and the sizes in `place` serve as limits: the height is the least it
// may have and the width the most.
Label& AddBubble(Node& parent, std::string name, const Place& place, const Type& type, Color ground) {
    // The label's inset and the fit's padding must agree, or the text would not match the pill
    // around it. Type of size 30 gives 24 at the sides and 9 above and below.
    const engine::Vec2 padding(0.8f * type.size, 0.3f * type.size);
    Node& pill = AddPanel(parent, std::move(name), place, ground, type.size).GetNode();
    Label& label = AddText(pill, {Wide(padding.x), Tall(padding.y)}, type.Centered());
    auto& fit = pill.Add<engine::FitToLabel>();
    fit.label = label;
    fit.padding = padding;
    fit.minSize = {0, place.y.size};
    fit.maxWidth = place.x.size;
    return label;
}

Image& AddBar(Node& parent, const Place& place, Color color) {
    Node& track = AddPanel(parent, "Bar", place, color::Well, Round).GetNode();
    Image& fill = AddPanel(track, "Fill", {}, color, Round);
    fill.fill = engine::Fill::Horizontal;
    // The bar starts empty, and the caller moves it through the returned fill.
    fill.SetFillAmount(0);
    return fill;
}

Image& AddRing(Node& parent, const Place& place, float thickness, Color color) {
    const auto addCircle = [thickness](Node& node, const Place& where, Color line) -> Image& {
        Image& circle = AddPanel(node, "Ring", where, Color(), Round);
        circle.borderWidth = thickness;
        circle.borderColor = line;
        return circle;
    };
    // Two outlines of the same size lie on each other. The outer one stays whole as the track; the
    // inner one, in `color`, is the part that fills and is returned.
    Image& fill = addCircle(addCircle(parent, place, color::Backdrop).GetNode(), {}, color);
    fill.fill = engine::Fill::Radial;
    fill.SetFillAmount(0);
    return fill;
}

engine::StackLayout& MakeRow(Node& node, float spacing, Align along) {
    return MakeStack(node, false, spacing, along);
}

engine::StackLayout& MakeColumn(Node& node, float spacing, Align along) {
    return MakeStack(node, true, spacing, along);
}

engine::GridLayout& MakeGrid(Node& node, int columns, float cellHeight, float spacing) {
    auto& grid = node.Add<engine::GridLayout>();
    grid.columns = columns;
    grid.cellSize = {0, cellHeight};
    grid.spacing = {spacing, spacing};
    return grid;
}

Label& GrowWithText(Label& label) {
    // The label is fitted to its own text, with no padding or limits set here, unlike in
    // AddBubble.
    label.GetNode().Add<engine::FitToLabel>().label = label;
    return label;
}

}  // namespace content::ui
