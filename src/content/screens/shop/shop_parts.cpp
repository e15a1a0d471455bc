/*
 * Holds the small pieces shared by the shop's cards and rows: the card ground of a row, a line
 * with an icon, and the mark for things already owned. The last two return their label, so the
 * caller can give it to a game component.
 */
#include "content/screens/shop/shop_parts.h"

#include "engine/canvas/localized_label.h"

namespace content::shop {

using namespace ui;

void MakeRowCard(Node& node, float height) {
    MakePanel(SetPlace(node, Height(height)), color::Card);
}

engine::Label& AddFact(Node& card, const Place& place, std::string icon) {
    constexpr float IconSide = 32;
    Node& line = AddGroup(card, "Fact", place);
    AddIcon(line, {Left(0, IconSide), Middle(IconSide)}, std::move(icon), color::AccentText);
    // The text begins at 32 + 10 = 42, clear of the icon.
    return AddText(line, {Wide(IconSide + 10, 0), Tall()}, type::Note.In(color::Text));
}

engine::Label& AddOwnedMark(Node& card, const Place& place, std::string key) {
    constexpr Type Lettering = type::Strong.In(color::Good).Centered();
    engine::Image& ground =
        AddPanel(card, "Owned", place, Mix(color::Card, palette::Green, 0.14f), ControlRadius);
    ground.borderWidth = 2;
    ground.borderColor = Mix(color::Card, palette::Green, 0.5f);
    // Ground and text share a node, because the game switches the label's node.
    engine::Label& label = MakeText(ground.GetNode(), Lettering);
    // The text comes from the key, so callers need not set it.
    ground.GetNode().Add<engine::LocalizedLabel>(engine::LocalizedString{std::move(key)});
    return label;
}

}  // namespace content::shop
