/*
 * Builds signs, tags and markers from code: a Build function takes a node, has a Shaper draw the
 * fixed parts, and adds empty plates or child nodes for what changes later. Drawings face -z, so
 * details are stacked towards -z in small steps, and two-sided signs repeat a face at yaw 0 and
 * 180. The models returned hold references to the nodes, renderers and plates that a caller fills,
 * recolours or hides. Named models carry their size, colour or pictogram in the name, so variants
 * do not share one.
 */
#include "content/models/signs.h"

#include "base/runtime.h"
#include "content/layers.h"
#include "content/models/motifs.h"
#include "engine/physics/collider.h"

namespace content {

using namespace palette;

namespace {

struct TagMaterials {
    engine::MaterialPtr priced = NewMaterial(White, Finish::Unlit);
    engine::MaterialPtr unpriced = NewMaterial(Yellow, Finish::Unlit);
};

/// What a billboard shows of the station's own offers.
struct HousePoster {
    Color color;
    char32_t left;
    char32_t right;
    const char* offer;
};

// BuildBillboard indexes this table by its poster number, so the order of the entries decides
// which number shows which offer.
constexpr HousePoster HousePosters[] = {{Orange, emoji::Coffee, emoji::Doughnut, "2 = 1"},
                                        {Blue, emoji::Car, emoji::Soap, "100%"}};
constexpr float BillboardHeight = 3.5f;
// The frame, the house poster, the plate over it and its collider all take their size from here,
// which keeps them aligned.
const Vec2 PosterSize{4.8f, 2.7f};

std::string ColorName(const char* model, Color color) {
    return model + color.Hex();
}

// Draws around the middle of the poster. Each layer lies one Coat nearer the viewer than the one
// beneath it, as with disc then emoji, or dark strip then text; at equal depth they would flicker.
void ShapeHousePoster(const Shaper& m, const HousePoster& poster) {
    m.Panel({}, PosterSize, {poster.color, Lighter(poster.color, 0.3f)});
    for (float side : {-1.f, 1.f}) {
        ShapeDisc(m, {side * 1.05f, 0.33f, -Coat}, 0.86f, Lighter(poster.color, 0.8f));
        m.Emoji({side * 1.05f, 0.33f, -2 * Coat}, 1.2f, side < 0 ? poster.left : poster.right);
    }
    m.Panel({0, -0.92f, -Coat}, {2.3f, 0.62f}, Ink, 0.31f);
    m.Text({0, -0.92f, -2 * Coat}, 0.42f, poster.offer, White);
    ShapeLogo(m, {2, -0.95f, -Coat}, 0.26f);
}

void ShapePriceSign(const Shaper& m) {
    const Shaper lit = m.With(Finish::Backlit);
    m.Solid().Box({0, 0.3f, 0}, {3, 0.6f, 0.9f}, Grounded(Steel), 0.06f);
    m.Extrude({0, 3.9f, 0}, RoundedRect({2.7f, 7}, 0.45f), 0.5f, Grounded(White), 0.06f);
    for (float yaw : {0.f, 180.f}) {
        // Turning comes before shifting, so the shift follows the turned axis and both faces end
        // up outside. The slab is 0.5 thick, so its surface is at 0.25 and a face at 0.26 clears
        // it by 0.01.
        const Shaper face = lit.At({}, {0, yaw, 0}).At({0, 0, -0.26f});
        face.Panel({0, 6.05f, 0}, {2.4f, 2.4f}, {Teal, Lighter(Teal, 0.12f)}, 0.32f);
        ShapeLogo(face, {0, 6.32f, -0.01f}, 0.74f);
        face.Text({0, 5.22f, -0.01f}, 0.28f, "FORECOURT", White);
        face.Panel({0, 1.6f, 0}, {2.4f, 0.7f}, Orange, 0.14f);
        face.Text({0, 1.6f, -0.01f}, 0.44f, "24/7", White);
    }
    m.Panel({0, 3.4f, -0.26f}, {2.4f, 2.6f}, ScreenColor, 0.14f);
    ShapePoster(lit.At({}, {0, 180, 0}), {0, 3.4f, -0.26f}, {2.2f, 2.4f}, Blue, emoji::FuelPump);
}

OpenSignModel::Face BuildOpenSignFace(Node& stand, std::string name, Color color) {
    const Vec2 size{0.86f, 0.44f};
    Node& face = stand.AddChild(std::move(name), {0, 1.3f, 0});
    auto& renderer = AddModel(face, [&](const Shaper& m) {
        const Shaper lit = m.With(Finish::Backlit);
        lit.Extrude({}, RoundedRect(size, 0.1f), 0.05f, White, 0.01f);
        // This slab is 0.07 smaller but 0.01 thicker than the white one, which leaves a white rim
        // 0.035 wide and lifts the colour 0.005 above it on both sides. The captions at 0.035
        // clear its surface at 0.03.
        lit.Extrude({}, RoundedRect(size - 0.07f, 0.07f), 0.06f, {color, Lighter(color, 0.12f)});
    });
    const Vec2 caption{0.7f, 0.26f};
    return {face,
            renderer,
            {AddPlate(face, "Front", {0, 0, -0.035f}, caption),
             AddPlate(face, "Back", {0, 0, 0.035f}, caption, {0, 180, 0})}};
}

}  // namespace

PriceTag BuildPriceTag(Node& node, Vec2 size) {
    constexpr float Depth = 0.02f;
    node.SetLayer(layer::Interactable);
    auto& renderer = AddModel(node, "PriceTag" + engine::VectorText({size, 0}), [size](const Shaper& m) {
        m.With(PriceTagMaterial(true))
            .Extrude({}, RoundedRect(size, 0.2f * size.y, 2), Depth, engine::colors::White);
        // The collider is a tenth larger than the tag and four times as deep, so a tap just beside
        // a small tag still counts.
        m.Collider({}, {size * 1.1f, 4 * Depth});
    });
    return {node, renderer, AddPlate(node, "Text", {0, 0, -Depth / 2 - Coat}, size * 0.86f)};
}

// Returns a reference into the TagMaterials that base::Static hands out, so tags share these two
// materials. To mark one tag, swap the material on its renderer; editing the material itself would
// change the others too.
const engine::MaterialPtr& PriceTagMaterial(bool priced) {
    const TagMaterials& materials = base::Static<TagMaterials>();
    return priced ? materials.priced : materials.unpriced;
}

void BuildArrow(Node& node, Color color) {
    AddModel(node, ColorName("Arrow", color), [color](const Shaper& m) {
        // Unlit, so the shading is painted on; round, so it points from every side.
        const Shaper bright = m.With(Finish::Unlit);
        const Color shade = Mix(color, Orange, 0.75f);
        // The three profiles are pairs of radius and height, and each starts where the last one
        // ended: the cone from the tip to 0.25, a white rim, then the shaft up to 0.5. Move a
        // shared point in both profiles or a gap opens.
        bright.Lathe({}, {{0, 0}, {0.19f, 0.25f}}, {shade, color});
        bright.Lathe({}, {{0.19f, 0.25f}, {0.19f, 0.27f}, {0.075f, 0.27f}}, White);
        bright.Lathe({}, {{0.075f, 0.27f}, {0.075f, 0.5f}, {0, 0.5f}}, {shade, Lighter(color)});
    });
}

void BuildWarningBadge(Node& node, char32_t pictogram, Color color) {
    AddModel(node, ColorName("Badge", color) + std::to_string(pictogram), [=](const Shaper& m) {
        const Shaper bright = m.With(Finish::Unlit);
        bright.Extrude({}, Ellipse(Vec2(0.2f), 20), 0.04f, color);
        for (float yaw : {0.f, 180.f}) {
            const Shaper face = bright.At({}, {0, yaw, 0});
            ShapeDisc(face, {0, 0, -0.02f - Coat}, 0.16f, White);
            face.Emoji({0, 0, -0.02f - 2 * Coat}, 0.21f, pictogram);
            // The slanted bar is one Coat above the pictogram, so it strikes it through.
            face.At({0, 0, -0.02f - 3 * Coat}, {0, 0, -45}).Panel({}, {0.34f, 0.03f}, color);
        }
    });
}

PriceSignModel BuildPriceSign(Node& node) {
    node.Add<engine::StaticGeometry>();
    AddModel(node, ShapePriceSign);
    PriceSignModel model;
    // Rows follow the order of FuelColors, at heights 4.22, 3.40 and 2.58. With bars 0.62 high
    // they fill 2.27 to 4.53, inside the dark screen that ShapePriceSign draws from 2.1 to 4.7,
    // and they sit 0.01 in front of it.
    for (std::size_t fuel = 0; fuel < model.rows.size(); ++fuel) {
        Node& row = node.AddChild("Row", {0, 4.22f - 0.82f * fuel, -0.27f});
        AddModel(row, [fuel](const Shaper& m) {
            m.With(Finish::Unlit).Panel({-1.07f, 0, 0}, {0.1f, 0.62f}, FuelColors[fuel], 0.05f);
        });
        model.rows[fuel] = {row, AddPlate(row, "Name", {0.05f, 0.24f, -0.01f}, {2.05f, 0.3f}),
                            AddPlate(row, "Price", {0.05f, -0.13f, -0.01f}, {2.05f, 0.52f})};
    }
    return model;
}

BillboardModel BuildBillboard(Node& node, int poster) {
    node.Add<engine::StaticGeometry>();
    AddModel(node, [poster](const Shaper& m) {
        m.Extrude({0, BillboardHeight, 0.12f}, RoundedRect(PosterSize + 0.3f, 0.16f), 0.16f, White, 0.03f);
        for (const Shaper& side : m.BothSides()) {
            side.Box({1.5f, 2.2f, 0.3f}, {0.2f, 4.4f, 0.2f}, Grounded(Slate), 0.03f);
            side.Tube({{1.3f, 4.9f, 0.1f}, {1.3f, 5.2f, -0.1f}, {1.3f, 5.2f, -0.5f}}, 0.025f, Slate, 4);
            side.Box({1.3f, 5.17f, -0.55f}, {0.5f, 0.08f, 0.18f}, Slate);
        }
        // The number wraps around the table: with two posters, 3 shows entry 1. The size is
        // unsigned, so a negative number also lands inside the table.
        ShapeHousePoster(m.With(Finish::Backlit).At({0, BillboardHeight, 0.03f}),
                         HousePosters[poster % std::size(HousePosters)]);
    });
    // The plate is at z 0 and the house poster at 0.03 behind it, so whatever the plate shows
    // covers the poster. The collider starts level with the plate and reaches 0.1 back into the
    // board.
    const Plate plate = AddPlate(node, "Poster", {0, BillboardHeight, 0}, PosterSize);
    plate.node->SetLayer(layer::Default);
    plate.node->Add<engine::BoxCollider>(Vec3(PosterSize, 0.1f), Vec3(0, 0, 0.05f));
    return {plate};
}

OpenSignModel BuildOpenSign(Node& node) {
    node.SetLayer(layer::Interactable);
    AddModel(node, [](const Shaper& m) {
        for (const Shaper& side : m.BothSides()) {
            side.Tube({{0.5f, 0, 0}, {0.5f, 1.54f, 0}, {0.47f, 1.62f, 0}, {0.4f, 1.65f, 0}, {0, 1.65f, 0}},
                      0.022f, Ink);
            side.Box({0.5f, 0.025f, 0}, {0.09f, 0.05f, 0.42f}, Ink, 0.015f);
            side.Box({0.28f, 1.58f, 0}, {0.015f, 0.14f, 0.015f}, Steel);
        }
        m.Box({0, 0.62f, 0}, {0.98f, 0.7f, 0.025f}, Teal);
        for (float yaw : {0.f, 180.f}) ShapeLogo(m.At({}, {0, yaw, 0}), {0, 0.62f, -0.018f}, 0.24f);
        m.Shadow({}, {1, 0.3f}, 0.15f, 0.25f);
        m.Collider({0, 0.84f, 0}, {1.06f, 1.68f, 0.16f});
    });
    // Both faces hang at the same spot and neither is hidden here, so they overlap until one is
    // hidden or scaled away.
    return {BuildOpenSignFace(node, "Opened", Green), BuildOpenSignFace(node, "Closed", Red)};
}

}  // namespace content
