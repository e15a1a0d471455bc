/*
 * Builds the desk, the bin and the warehouse out of shaped models, colliders and anchor nodes. The
 * Build functions set layers and triggers, hand the Shape functions to AddModel and return what a
 * caller works with. Fronts face -z, and flat shapes are stacked towards the viewer in small
 * steps, so that each stays clear of the one behind. The shed's measures are shared constants,
 * which keeps its walls, roof, racks and zone in line.
 */
#include "content/models/shop_fixtures.h"

#include "content/layers.h"
#include "content/models/motifs.h"
#include "engine/physics/collider.h"

namespace content {

using namespace palette;

namespace {

constexpr float DeskTop = 0.8f;

const Vec3 Shed{6, 3.5f, 5};
const Vec2 Gate{3.4f, 2.6f};
constexpr float ShedWall = 0.16f;
constexpr Color Cladding = Mix(Steel, Blue, 0.16f);

/// The shop's ordering page: a title bar and a row of offers.
void ShapeDesktop(const Shaper& screen) {
    screen.Panel({}, {0.68f, 0.4f}, Lighter(Sky, 0.6f));
    screen.Panel({0, 0.165f, -0.001f}, {0.68f, 0.07f}, Teal);
    screen.Text({-0.2f, 0.165f, -0.002f}, 0.03f, "FORECOURT", White);
    // Cards 0.18 wide at every 0.21 leave gaps of 0.03 and make a row of 0.6 on a page of 0.68.
    float x = -0.21f;
    for (char32_t offer : {emoji::FuelPump, emoji::Cart, emoji::Parcel}) {
        screen.Panel({x, -0.035f, -0.001f}, {0.18f, 0.26f}, White, 0.015f);
        screen.Emoji({x, 0.01f, -0.002f}, 0.12f, offer);
        screen.Panel({x, -0.115f, -0.002f}, {0.13f, 0.04f}, Orange, 0.02f);
        x += 0.21f;
    }
}

void ShapeComputer(const Shaper& m) {
    m.Box({0, 0.008f, 0.16f}, {0.26f, 0.016f, 0.18f}, Slate, 0.006f);
    m.Box({0, 0.16f, 0.2f}, {0.06f, 0.32f, 0.03f}, Slate);
    const Shaper monitor = m.At({0, 0.4f, 0.14f}, {8, 0, 0});
    // The frame is 0.03 deep around z 0.016, so its front ends 1 mm behind the page at 0.
    monitor.Extrude({0, 0, 0.016f}, RoundedRect({0.72f, 0.44f}, 0.02f), 0.03f, Ink, 0.005f);
    ShapeDesktop(monitor.With(Finish::Unlit));
    m.Box({-0.04f, 0.01f, -0.16f}, {0.46f, 0.02f, 0.16f}, White, 0.008f);
    // Ten keys to a row: key 29 is column 9 of row 2, at x 0.149 and z -0.115.
    for (int key = 0; key < 30; ++key)
        m.OnGround({-0.229f + 0.042f * (key % 10), 0.022f, -0.205f + 0.045f * (key / 10)})
            .Panel({}, Vec2(0.034f), Steel);
    m.Ball({0.3f, 0.008f, -0.16f}, {0.032f, 0.022f, 0.05f}, White, 8);
}

void ShapeDesk(const Shaper& m) {
    m.Box({0, DeskTop - 0.025f, 0}, {1.5f, 0.05f, 0.72f}, Lighter(Wood, 0.22f), 0.015f);
    m.Box({0.5f, 0.375f, 0}, {0.44f, 0.75f, 0.64f}, Grounded(White, 0.12f), 0.015f);
    for (float y : {0.15f, 0.38f, 0.61f}) {
        m.Panel({0.5f, y, -0.324f}, {0.38f, 0.2f}, Teal, 0.02f);
        m.Box({0.5f, y + 0.04f, -0.33f}, {0.14f, 0.018f, 0.018f}, White);
    }
    m.Tube({{-0.68f, 0.76f, -0.28f}, {-0.68f, 0.02f, -0.28f}, {-0.68f, 0.02f, 0.28f}, {-0.68f, 0.76f, 0.28f}},
           0.022f, Ink, 4);
    m.Box({-0.42f, 0.23f, 0.04f}, {0.2f, 0.44f, 0.44f}, Ink, 0.015f);
    ShapeDisc(m.With(Finish::Unlit), {-0.42f, 0.38f, -0.184f}, 0.014f, Green);

    const Shaper top = m.At({0, DeskTop, 0});
    ShapeComputer(top);
    ShapePotPlant(top, {-0.58f, 0, 0.18f}, 0.42f);
    top.Lathe({0.56f, 0, 0}, {{0.036f, 0}, {0.042f, 0.1f}, {0.036f, 0.1f}, {0, 0.07f}}, Orange, 10);
    top.Tube(Curve({0.6f, 0.08f, 0}, {0.65f, 0.09f, 0}, {0.65f, 0.02f, 0}, {0.595f, 0.025f, 0}, 4), 0.007f,
             Orange, 4);
    m.Shadow({}, {1.4f, 0.64f}, 0.2f, 0.2f);
    // Reaches from the floor to 1.44, just over the monitor's top edge at about 1.42.
    m.Collider({0, 0.72f, 0}, {1.5f, 1.44f, 0.72f});
}

void ShapeBin(const Shaper& m) {
    // The depth stays at 0.66 while the width grows upwards, so the front is upright and the disc
    // and its emoji can lie flat on it.
    const auto ring = [](float width, float y) {
        std::vector<Vec3> points;
        for (Vec2 point : RoundedRect({width, 0.66f}, 0.08f, 2)) points.emplace_back(point.x, y, point.y);
        return points;
    };
    m.Loft({ring(0.62f, 0.04f), ring(0.76f, 0.95f)}, Grounded(Green, 0.3f));
    m.Box({0, 0.98f, 0}, {0.84f, 0.09f, 0.74f}, Darker(Green, 0.25f), 0.03f);
    m.OnGround({0, 1.025f + Coat, 0}).Panel({}, {0.66f, 0.56f}, Darker(Ink, 0.5f), 0.06f);
    m.At({0, 1.02f, 0.36f}, {4, 0, 0}).Box({0, 0.3f, 0}, {0.8f, 0.6f, 0.05f}, Darker(Green, 0.12f), 0.02f);
    ShapeDisc(m, {0, 0.56f, -0.33f - Coat}, 0.2f, White);
    m.Emoji({0, 0.56f, -0.33f - 2 * Coat}, 0.27f, emoji::Recycling);
    for (const Shaper& side : m.BothSides())
        side.At({0.31f, 0.1f, 0.24f}, {0, 0, -90}).Cylinder({}, 0.1f, 0.06f, Ink, 10);
    m.Shadow({}, {0.7f, 0.7f}, 0.15f);
    // Covers the tub up to its rim; the open lid at the back stands above the collider.
    m.Collider({0, 0.52f, 0}, {0.84f, 1.04f, 0.74f});
}

/// A ribbed wall from `from` to `to` along x, whose outside faces -z.
void ShapeCladding(const Shaper& m, float from, float to, float bottom = 0) {
    m.Solid().Block({from, bottom, 0}, {to, Shed.y, ShedWall}, Grounded(Cladding, bottom > 0 ? 0 : 0.15f));
    for (float x = from + 0.22f; x < to - 0.1f; x += 0.42f)
        m.Panel({x, (Shed.y + bottom) / 2, -Coat}, {0.07f, Shed.y - bottom}, Darker(Cladding, 0.2f));
}

void ShapeShed(const Shaper& m) {
    const float half = Shed.x / 2;
    for (const Shaper& side : m.BothSides()) {
        ShapeCladding(side, Gate.x / 2, half);
        // Turned to run along z with its outside to +x. It stops a wall's thickness short at both
        // ends, from 0.16 to 4.84, since the front and back walls fill the corners.
        ShapeCladding(side.At({half, 0, 0}, {0, -90, 0}), ShedWall, Shed.z - ShedWall);
        side.Box({Gate.x / 2, Gate.y / 2, 0.05f}, {0.18f, Gate.y, 0.3f}, Grounded(Yellow), 0.02f);
        // The angle follows the gable, which rises 0.78 over 3, or about 14.6 degrees, so the two
        // must change together. Each slab runs 0.05 past the ridge, which leaves no gap between
        // them.
        side.At({0, Shed.y + 0.8f, Shed.z / 2}, {0, 0, -14.5f})
            .Box({half / 2 + 0.2f, 0.04f, 0}, {half + 0.5f, 0.14f, Shed.z + 0.7f}, Orange, 0.04f);
        ShapeBollard(side, {Gate.x / 2 + 0.4f, 0, -0.35f});
    }
    ShapePoster(m.With(Finish::Backlit).At({-half - 0.02f, 2, 2}, {0, 90, 0}), {}, {2.2f, 1.4f}, Teal,
                emoji::Lorry);
    ShapeCladding(m, -Gate.x / 2, Gate.x / 2, Gate.y);
    ShapeCladding(m.At({0, 0, Shed.z}, {0, 180, 0}), -half, half);
    m.Extrude({0, Shed.y, Shed.z / 2}, {{-half, 0}, {half, 0}, {0, 0.78f}}, Shed.z, Lighter(Cladding, 0.5f));
    m.At({-Gate.x / 2 - 0.1f, Gate.y, 0.05f}, {0, 0, -90}).Cylinder({}, 0.17f, Gate.x + 0.2f, Steel, 10);
    m.Box({0, 3.2f, -0.03f}, {3.4f, 0.66f, 0.1f}, ScreenColor, 0.04f);
    m.With(Finish::Backlit).Emoji({-1.33f, 3.2f, -0.09f}, 0.46f, emoji::Parcel);
    m.At({0, Shed.y - 0.01f, Shed.z / 2}, {-90, 0, 0})
        .With(Finish::Unlit)
        .Panel({}, {2.4f, 0.25f}, White, 0.1f);
    // Eight stripes, from -1.4 to 1.4; the bound of 1.5 leaves room for rounding in the sum.
    for (float x = -1.4f; x < 1.5f; x += 0.4f)
        m.OnGround({x, 0.008f, 0.25f})
            .Flat({}, {{-0.2f, -0.15f}, {0, -0.15f}, {0.2f, 0.15f}, {0, 0.15f}}, Yellow);
}

/// Three bays along x, 4.5 long, part filled with parcels.
void ShapeRack(const Shaper& m, int seed) {
    for (float x : {-2.25f, -0.75f, 0.75f, 2.25f}) {
        for (float z : {-0.35f, 0.35f}) m.Box({x, 1.35f, z}, {0.07f, 2.7f, 0.07f}, Grounded(Blue));
    }
    for (float y : {0.15f, 1.05f, 1.95f}) {
        m.Box({0, y, 0}, {4.5f, 0.08f, 0.74f}, Orange);
        for (float x : {-1.85f, -1.15f, -0.35f, 0.35f, 1.15f, 1.85f}) {
            // A repeatable sequence fills the shelves. Seed 1 gives 8, which leaves the slot
            // empty, then 9, a parcel 0.42 high turned by 1 degree. Seed 12 maps to itself, so a
            // rack that starts with it stays empty.
            seed = (seed * 5 + 3) % 17;
            if (seed % 4 != 0)
                ShapeParcel(m, {x, y + 0.04f, 0}, {0.56f, 0.34f + 0.08f * (seed % 4), 0.5f}, seed - 8.f);
        }
    }
    m.Collider({0, 1.35f, 0}, {4.6f, 2.7f, 0.8f});
}

}  // namespace

// The trigger spans 1.4 to 1.9 and so overlaps the model's own collider, which ends at 1.44,
// without a gap.
engine::MeshRenderer& BuildDesk(Node& node) {
    node.SetLayer(layer::Interactable);
    // Up to above eye height, so that the aim finds the desk without looking down.
    node.Add<engine::BoxCollider>(Vec3(1.5f, 0.5f, 0.72f), Vec3(0, 1.65f, 0)).SetTrigger(true);
    return AddModel(node, ShapeDesk);
}

BinModel BuildBin(Node& node) {
    node.SetLayer(layer::Interactable);
    return {AddModel(node, ShapeBin), node.AddChild("Mouth", {0, 1.05f, 0})};
}

WarehouseModel BuildWarehouse(Node& node) {
    Node& shed = AddChildOnLayer(node, "Shed", layer::Default);
    shed.Add<engine::StaticGeometry>();
    AddModel(shed, ShapeShed);

    Node& zone = AddChildOnLayer(node, "Zone", layer::Interactable);
    // Covers the inside from z 0.5 to 4.8, so it begins half a metre behind the gate and ends just
    // short of the back wall's inner face at 4.84.
    zone.Add<engine::BoxCollider>(Vec3(Shed.x - 0.5f, 3, Shed.z - 0.7f), Vec3(0, 1.5f, Shed.z / 2 + 0.15f))
        .SetTrigger(true);
    auto& racks = AddModel(zone.AddChild("Racks"), [](const Shaper& m) {
        ShapeRack(m.At({0, 0, Shed.z - 0.6f}), 1);
        m.Box({-2.1f, 0.07f, 2}, {1.1f, 0.14f, 1.3f}, Grounded(Wood));
        ShapeParcel(m, {-2.1f, 0.14f, 2}, {0.9f, 0.6f, 1.05f});
        // Stands at 0.14 of pallet plus 0.6 of the parcel below, and ends at 1.19, just under the
        // collider's top at 1.2.
        ShapeParcel(m, {-2.1f, 0.74f, 2}, {0.62f, 0.45f, 0.6f}, -24);
        m.Collider({-2.1f, 0.6f, 2}, {1.1f, 1.2f, 1.3f});
    });
    return {zone, racks, AddPlate(node, "Caption", {0.28f, 3.2f, -0.09f}, {2.5f, 0.48f}),
            node.AddChild("HandOut", {0, 0.9f, -1.4f})};
}

}  // namespace content
