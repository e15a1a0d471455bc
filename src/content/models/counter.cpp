/*
 * Shapes a shop counter with its till, belt and card terminal, and gathers in a CounterModel the
 * nodes that the game needs. BuildCounter runs it all: the fixed parts go into one body model,
 * while the bag, the paid sign and the lamps get nodes of their own. The cashier's seat is at -z
 * and the queue at +z. The Shape functions draw and the Add functions mostly place nodes; shared
 * constants keep the two aligned, but offsets written out in both must change in pairs.
 */
#include "content/models/counter.h"

#include "content/layers.h"
#include "content/models/motifs.h"
#include "engine/physics/collider.h"

namespace content {

using namespace palette;

namespace {

constexpr float Top = 1;
const Vec2 Footprint{2.6f, 0.76f};
const Vec2 ScreenSize{0.56f, 0.4f};

// The register stands to the cashier's left, since the payment screens cover the right of the view.
const Vec3 MonitorCenter{-0.55f, Top + 0.37f, 0.2f};
// The pitch tips the screen up and the yaw turns it towards x = 0, where the seat is.
const Vec3 MonitorAngles{10, -6, 0};
const Vec3 TerminalCenter{-0.12f, Top + 0.085f, 0.2f};
const Vec3 TerminalAngles{48, -6, 0};
// The y is the drawer's underside, on the worktop; its box is raised by half its own height.
const Vec3 DrawerCenter{-0.6f, Top, -0.05f};
constexpr float LampX = 0.13f;
// In the monitor's space, the top of the lamp housings: 0.225 + 0.036 + 0.078 / 2 = 0.3. The domes
// stand there, so a change to the housings must change this too.
constexpr float LampY = 0.3f;

void ShapeCabinet(const Shaper& m) {
    m.Box({0, 0.05f, 0}, {Footprint.x - 0.16f, 0.1f, Footprint.y - 0.2f}, Ink);
    m.Box({0, 0.52f, 0}, {Footprint.x - 0.08f, 0.86f, Footprint.y - 0.1f}, Grounded(White, 0.12f), 0.03f);
    m.Box({0, Top - 0.03f, 0}, {Footprint.x, 0.06f, Footprint.y}, Lighter(Wood, 0.22f), 0.018f);
    m.Shadow({}, Footprint, 0.2f, 0.25f);

    // The cabinet is 0.1 shallower than the footprint, so its side is at 0.38 - 0.05 = 0.33. Coat
    // keeps the panels off that surface.
    const float face = Footprint.y / 2 - 0.05f + Coat;
    // The half turn makes the flat shapes face the customers and also flips x: the logo at -0.72
    // ends up at +0.72 on the counter.
    const Shaper front = m.At({0, 0, face}, {0, 180, 0});
    front.Panel({0, 0.56f, 0}, {2.36f, 0.62f}, Grounded(Teal, 0.1f), 0.06f);
    front.Panel({0, 0.19f, 0}, {2.36f, 0.06f}, Orange, 0.03f);
    ShapeLogo(front, {-0.72f, 0.56f, -Coat}, 0.2f);
    front.Text({0.26f, 0.56f, -Coat}, 0.17f, "FORECOURT", White);
    for (float x : {-0.8f, 0.f, 0.8f}) {
        m.Panel({x, 0.5f, -face}, {0.74f, 0.7f}, Grounded(Lighter(Steel, 0.5f), 0.1f), 0.03f);
        m.Box({x, 0.76f, -face - 0.01f}, {0.2f, 0.02f, 0.02f}, Slate);
    }
}

void ShapeBelt(const Shaper& m) {
    m.Box({0.42f, Top, 0.04f}, {0.84f, 0.016f, 0.58f}, Steel, 0.006f);
    const Shaper belt = m.OnGround({0.42f, Top + 0.01f, 0.04f});
    belt.Panel({}, {0.79f, 0.53f}, Mix(Ink, Slate, 0.45f), 0.02f);
    // On the ground local -z points up, so -0.001 lays the strips just over the belt. The bound
    // exceeds the last x, 0.33, to allow for rounding.
    for (float x = -0.33f; x < 0.35f; x += 0.11f) belt.Panel({x, 0, -0.001f}, {0.005f, 0.53f}, Slate);
    // The mat under the change pile, which AddTillPoints puts at the same x and z.
    m.OnGround({-0.18f, Top + 0.001f, -0.14f}).Panel({}, {0.3f, 0.3f}, Darker(Teal, 0.15f), 0.04f);
}

void ShapeRegister(const Shaper& m) {
    const Shaper drawer = m.At(DrawerCenter);
    drawer.Box({0, 0.04f, 0}, {0.44f, 0.08f, 0.38f}, Slate, 0.012f);
    drawer.Panel({0, 0.04f, -0.192f}, {0.38f, 0.045f}, Ink, 0.008f);
    const Shaper keys = drawer.At({0, 0.092f, -0.05f}, {-10, 0, 0});
    keys.Box({}, {0.34f, 0.03f, 0.19f}, White, 0.01f);
    for (int key = 0; key < 18; ++key) {
        const int column = key % 6, row = key / 6;
        const Color actions[] = {Green, Yellow, Red};
        // Subtracting 2.5 and 1 centres the six columns and three rows. Row 0 is nearest the
        // cashier, so the green key is in front and the red one at the back.
        keys.Box({0.052f * (column - 2.5f), 0.018f, 0.054f * (row - 1)}, {0.042f, 0.012f, 0.042f},
                 column == 5 ? actions[row] : Steel);
    }

    m.Cylinder({MonitorCenter.x - 0.02f, Top, MonitorCenter.z + 0.06f}, 0.028f, 0.4f, Slate, 8);
    const Shaper monitor = m.At(MonitorCenter, MonitorAngles);
    monitor.Extrude({0, 0, 0.02f}, RoundedRect(ScreenSize + 0.05f, 0.03f), 0.036f, White, 0.006f);
    // The case's front is at 0.02 - 0.036 / 2 = 0.002. This panel lies at 0.001 and the Screen
    // plate at -0.002, so each is seen before the last.
    monitor.With(Finish::Unlit).Panel({0, 0, 0.001f}, ScreenSize + 0.012f, ScreenColor, 0.014f);
    ShapeLogo(monitor.At({0, 0, 0.04f}, {0, 180, 0}), {0, 0.1f, 0}, 0.07f);
    for (float side : {-1.f, 1.f}) {
        const Shaper lamp = monitor.At({side * LampX, 0.225f, 0.02f});
        lamp.Box({0, 0.036f, 0}, {0.1f, 0.078f, 0.07f}, White, 0.012f);
        lamp.Emoji({0, 0.036f, -0.037f}, 0.058f, side < 0 ? emoji::FuelPump : emoji::Soap);
    }
}

void ShapeTerminal(const Shaper& m) {
    m.Cylinder({TerminalCenter.x, Top, TerminalCenter.z + 0.03f}, 0.03f, 0.08f, Slate, 8);
    const Shaper terminal = m.At(TerminalCenter, TerminalAngles);
    terminal.Box({0, 0, 0.018f}, {0.13f, 0.21f, 0.034f}, Ink, 0.012f);
    terminal.With(Finish::Unlit).Panel({0, 0.055f, 0}, {0.106f, 0.062f}, Lighter(Sky, 0.4f), 0.006f);
    for (int key = 0; key < 12; ++key) {
        const Color actions[] = {Red, Yellow, Green};
        // Key 10 is in column 1 of row 3, at x 0 and y -0.079, and is yellow; only that last row
        // is coloured.
        terminal.Panel({0.035f * (key % 3 - 1), 0.002f - 0.027f * (key / 3), 0}, {0.028f, 0.02f},
                       key < 9 ? Steel : actions[key % 3]);
    }
}

void ShapeBag(const Shaper& m) {
    const Color paper = Lighter(Wood, 0.35f);
    m.Box({0, 0.14f, 0}, {0.2f, 0.28f, 0.28f}, Grounded(paper), 0.006f);
    // The bag is a closed box; this dark panel, 2 mm above its top, passes for the opening.
    m.OnGround({0, 0.282f, 0}).Panel({}, {0.185f, 0.265f}, Darker(paper, 0.55f));
    for (const Shaper& side : m.BothSides())
        side.Tube(Curve({0.1f, 0.27f, -0.06f}, {0.1f, 0.38f, -0.06f}, {0.1f, 0.38f, 0.06f},
                        {0.1f, 0.27f, 0.06f}, 5),
                  0.005f, Wood, 4);
    ShapeLogo(m.At({0.102f, 0.14f, 0}, {0, -90, 0}), {}, 0.07f);
}

void ShapePaidSign(const Shaper& m) {
    const Shaper bright = m.With(Finish::Unlit);
    bright.Flat({}, Ellipse(Vec2(1.3f), 28), White);
    // Each layer is 0.02 nearer the viewer than the one before, so the disc covers the white rim's
    // middle and the tick covers the disc.
    bright.Flat({0, 0, -0.02f}, Ellipse(Vec2(1.15f), 28), {Green, Lighter(Green)});
    bright.Flat({0, 0, -0.04f},
                {{-0.7f, 0}, {-0.2f, -0.55f}, {0.72f, 0.38f}, {0.5f, 0.6f}, {-0.19f, -0.1f}, {-0.48f, 0.21f}},
                White);
}

void AddStandingPoints(Node& node, CounterModel& model) {
    model.seat = node.AddChild("Seat", {0, 0, -1.12f}, {12, 0, 0});
    model.seatExit = node.AddChild("SeatExit", {0, 0, -1.2f});
    // Ordered from the counter backwards, so the first spot is the head of the queue.
    for (Vec2 spot : {Vec2(0.15f, 0.9f), Vec2(0.5f, 1.8f), Vec2(0.7f, 2.7f), Vec2(0.9f, 3.6f), Vec2(1, 4.5f)})
        model.queue.emplace_back(node.AddChild("QueueSpot", {spot.x, 0, spot.y}, {0, 180, 0}));
}

void AddTillPoints(Node& node, CounterModel& model) {
    for (int spot = 0; spot < 12; ++spot) {
        // Four to a row, from the customers' side towards the cashier: spot 5 is at x 0.32, z
        // 0.04. The height clears the belt's strips, at Top + 0.011, by 1 mm.
        const Vec3 position{0.13f + 0.19f * (spot % 4), Top + 0.012f, 0.21f - 0.17f * (spot / 4)};
        model.productSpots.emplace_back(node.AddChild("ProductSpot", position));
    }
    model.drawer = node.AddChild("Drawer", DrawerCenter + Vec3(0, 0.06f, -0.2f));
    model.changePile = node.AddChild("ChangePile", {-0.18f, Top + 0.004f, -0.14f});
    Node& terminal = node.AddChild("Terminal", TerminalCenter, TerminalAngles);
    model.terminalScreen = AddPlate(terminal, "TerminalScreen", {0, 0.055f, -0.002f}, {0.1f, 0.056f});
    model.cardSlot = terminal.AddChild("CardSlot", {0, 0.12f, 0.018f}, {-90, 0, 0});
}

void AddMonitorParts(Node& node, CounterModel& model) {
    Node& monitor = node.AddChild("Monitor", MonitorCenter, MonitorAngles);
    model.screen = AddPlate(monitor, "Screen", {0, 0, -0.002f}, ScreenSize);
    model.paidSign = Hidden(monitor.AddChild("PaidSign", {0, 0, -0.02f}));
    AddModel(*model.paidSign, ShapePaidSign);
    for (std::size_t lamp = 0; lamp < model.helpLamps.size(); ++lamp) {
        // Lamp 0 is at -LampX, above the fuel pump emoji, and lamp 1 above the soap; ShapeRegister
        // must keep that order.
        model.helpLamps[lamp] = AddModel(
            monitor.AddChild("HelpLamp", {lamp ? LampX : -LampX, LampY, 0.02f}), [](const Shaper& m) {
                // Made anew for each lamp, so that the two don't share one material.
                m.With(NewMaterial(Steel, Finish::Unlit))
                    .Lathe({}, {{0.034f, 0}, {0.034f, 0.035f}, {0.022f, 0.058f}, {0, 0.066f}},
                           Grounded(engine::colors::White, 0.3f));
            });
    }
}

}  // namespace

CounterModel BuildCounter(Node& node) {
    node.SetLayer(layer::Interactable);
    // Reaches from the floor to 1.6, past the worktop to take in most of the till, and 1 cm beyond
    // the body's collider on every side.
    node.Add<engine::BoxCollider>(Vec3(Footprint.x + 0.02f, 1.6f, Footprint.y + 0.02f), Vec3(0, 0.8f, 0));

    CounterModel model;
    // The collider above is off while the player is seated, so this one keeps the counter in people's way.
    Node& body = AddChildOnLayer(node, "Body", layer::SeeThrough);
    body.Add<engine::StaticGeometry>();
    model.body = AddModel(body, [](const Shaper& m) {
        ShapeCabinet(m);
        ShapeBelt(m);
        ShapeRegister(m);
        ShapeTerminal(m);
        ShapePotPlant(m, {-1.12f, Top, 0.16f}, 0.42f);
        // Ends at the worktop, so the monitor, terminal and plant add nothing to what blocks
        // people.
        m.Collider({0, Top / 2, 0}, {Footprint.x, Top, Footprint.y});
    });
    model.bag = Hidden(node.AddChild("Bag", {1, Top, 0.05f}));
    AddModel(*model.bag, ShapeBag);
    AddStandingPoints(node, model);
    AddTillPoints(node, model);
    AddMonitorParts(node, model);
    return model;
}

}  // namespace content
