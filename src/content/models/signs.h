#pragma once

#include <array>

#include "content/models/anchors.h"

namespace content {

/// Petrol, diesel and premium, as on pumps, pistols, cisterns and the price sign.
constexpr std::array<Color, 3> FuelColors{palette::Green, palette::Blue, palette::Red};

/// A tappable tag with one material slot. Dark text suits both of its materials.
struct PriceTag {
    Ref<Node> node;
    Ref<engine::MeshRenderer> renderer;
    Plate text;
};

PriceTag BuildPriceTag(Node& node, Vec2 size);
/// White, or a warning yellow for a tag that needs a price.
const engine::MaterialPtr& PriceTagMaterial(bool priced);

/// Points down at its origin, 0.5 high, and is bright at any hour.
void BuildArrow(Node& node, Color color = palette::Yellow);

/// A round badge with a pictogram on both sides, 0.4 across, around its origin.
void BuildWarningBadge(Node& node, char32_t pictogram, Color color);

/// The tall sign by the road. Its plates are dark.
struct PriceSignModel {
    /// Hide `node` to blank the row.
    struct Row {
        Ref<Node> node;
        Plate name;
        Plate price;
    };
    std::array<Row, FuelColors.size()> rows;
};

PriceSignModel BuildPriceSign(Node& node);

struct BillboardModel {
    /// 16:9, with a collider on the default layer; it shows a house poster until something covers it.
    Plate poster;
};

BillboardModel BuildBillboard(Node& node, int poster);

/// A stand by the door whose board can be read from both sides.
struct OpenSignModel {
    /// `node` may be scaled away. The plates want white text.
    struct Face {
        Ref<Node> node;
        Ref<engine::MeshRenderer> renderer;
        std::array<Plate, 2> captions;
    };
    Face opened;
    Face closed;
};

OpenSignModel BuildOpenSign(Node& node);

}  // namespace content
