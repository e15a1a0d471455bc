/*
 * Builds the fuel pump and the fuel cistern from simple shapes, plates and child nodes. The
 * `Shape` functions draw the fixed bodies, while `BuildPump` and `BuildCistern` add the nodes that
 * are needed later and hand them back in a model struct. Both fronts face -z, so flat shapes on
 * the front are stepped towards smaller z to lie over what is behind them. A pump takes its colour
 * from its first fuel and its rows from the whole list.
 */
#include "content/models/fuel_fixtures.h"

#include "content/layers.h"
#include "content/models/hand_tools.h"
#include "content/models/motifs.h"

namespace content {

using namespace palette;

namespace {

// The body is 0.51 deep, so its own front is at -0.255; faces and rows start 0.005 before it.
constexpr float PumpFront = -0.26f;
const Vec3 HosePoint{0.56f, 1.98f, 0.1f};
const Vec3 Holster{0.63f, 1.25f, -0.06f};

constexpr float TankRadius = 1.25f;
constexpr int TankSides = 20;

void ShapePumpFace(const Shaper& face, Color color) {
    face.Panel({0, 1.4f, 0}, {0.9f, 0.86f}, ScreenColor, 0.06f);
    face.Panel({0, 0.57f, 0}, {0.9f, 0.58f}, Grounded(color, 0.12f), 0.06f);
    face.Flat({0, 0.57f, -Coat}, DropContour(0.36f), White);
    // The header box reaches z = -0.3, further out than the body. This frame lies at -0.26 - 0.045
    // = -0.305 and so clears it.
    const Shaper header = face.With(Finish::Backlit).At({0, 2.1f, -0.045f});
    ShapeLogo(header, {-0.37f, 0, 0}, 0.105f);
    header.Text({0.12f, 0, 0}, 0.09f, "FORECOURT", White);
}

void ShapePumpMeter(const Shaper& face) {
    const Shaper screen = face.With(Finish::Unlit).At({0, 1.6f, -Coat});
    screen.Panel({}, {0.74f, 0.28f}, Lighter(Sky, 0.3f), 0.03f);
    screen.Text({0.1f, 0, -Coat}, 0.16f, "00.00", Ink);
}

void ShapePumpKeypad(const Shaper& face) {
    const Shaper screen = face.With(Finish::Unlit).At({0, 0, -Coat});
    // Key 5 is in column 2 of row 1, at x = -0.32 + 0.2 = -0.12 and y = 1.3 - 0.1 = 1.2.
    for (int key = 0; key < 9; ++key)
        face.Panel({-0.32f + 0.1f * (key % 3), 1.3f - 0.1f * (key / 3), -Coat}, Vec2(0.075f), Steel);
    face.Panel({0.2f, 1.2f, -Coat}, {0.32f, 0.26f}, Slate, 0.03f);
    screen.Panel({0.2f, 1.24f, -Coat}, {0.22f, 0.025f}, Green);
}

void ShapePump(const Shaper& m, Color color) {
    const Shaper glossy = m.With(Finish::Glossy);
    m.Box({0, 0.17f, 0}, {1.06f, 0.14f, 0.58f}, Ink, 0.02f);
    glossy.Box({0, 1.1f, 0}, {1.02f, 1.76f, 0.51f}, Grounded(White, 0.12f), 0.04f);
    m.With(Finish::Backlit).Box({0, 2.1f, 0}, {1.12f, 0.32f, 0.6f}, Teal, 0.05f);
    m.Box({0, 1.93f, 0}, {1.07f, 0.05f, 0.55f}, Orange);
    ShapePumpFace(m.At({0, 0, PumpFront}), color);
    // Half a turn makes -z point out of the back, so the same face functions work there. The front
    // gets its rows or keypad from `BuildPump`.
    const Shaper back = m.At({0, 0, -PumpFront}, {0, 180, 0});
    ShapePumpFace(back, color);
    ShapePumpMeter(back);
    ShapePumpKeypad(back);
    for (const Shaper& side : m.BothSides()) side.Box({0.51f, 1.08f, 0}, {0.02f, 1.5f, 0.34f}, Slate);
    m.Box(Holster + Vec3(-0.08f, 0.08f, 0), {0.1f, 0.36f, 0.16f}, Ink, 0.025f);
    m.Ball(HosePoint, Vec3(0.045f), Steel, 6);
    // Wider than the body towards +x, from -0.56 to 0.72, to take in the holster.
    m.Collider({0.08f, 1.13f, 0}, {1.28f, 2.26f, -2 * PumpFront});
}

Node& BuildHangingNozzle(Node& pump, Color color) {
    Node& nozzle = pump.AddChild("Nozzle");
    Node& pistol = nozzle.AddChild("Pistol", Holster + Vec3(0.09f, 0, 0), {-48, -90, 0});
    pistol.SetLocalScale(Vec3(1.3f));
    // Read after the pistol has its pose and scale, or the hose would miss the grip. `nozzle` has
    // no offset of its own, so a point in the pump's space can be used in its model.
    const Vec3 end = pump.ToLocal(BuildFuelPistol(pistol, color).hoseEnd->Position());
    AddModel(nozzle, "PumpHose", [end](const Shaper& m) {
        m.Tube(Curve(HosePoint, {0.78f, 0.3f, 0.3f}, {0.6f, 0.05f, -0.06f}, end, 12), 0.02f, Ink, 5);
    });
    return nozzle;
}

PumpModel::Row BuildPumpRow(Node& pump, Color color, float height) {
    Node& row = pump.AddChild("Row", {0, height, PumpFront - Coat});
    AddModel(row, "PumpRow" + color.Hex(), [color](const Shaper& m) {
        m.With(Finish::Unlit).Panel({-0.4f, 0, 0}, {0.03f, 0.2f}, color, 0.015f);
    });
    return {row, AddPlate(row, "Name", {-0.17f, 0.035f, -Coat}, {0.38f, 0.12f}),
            AddPlate(row, "Gauge", {-0.17f, -0.065f, -Coat}, {0.38f, 0.04f}),
            BuildPriceTag(row.AddChild("PriceTag", {0.235f, 0, -0.015f}), {0.36f, 0.21f})};
}

void ShapeLadder(const Shaper& m) {
    for (const Shaper& side : m.BothSides())
        side.Tube({{0.2f, 0.2f, 0}, {0.2f, 4.2f, 0}, {0.2f, 4.35f, 0.2f}, {0.2f, 3.9f, 0.6f}}, 0.022f, Slate,
                  4);
    for (float y = 0.6f; y < 3.8f; y += 0.4f) m.Box({0, y, 0}, {0.4f, 0.03f, 0.03f}, Slate);
}

void ShapeCistern(const Shaper& m, Color color) {
    const Shaper glossy = m.With(Finish::Glossy);
    // Neighbouring bands share a height, 2.3 and then 3.25, so the wall has no gap.
    const auto band = [&](float from, float to, Paint paint) {
        glossy.Lathe({}, {{TankRadius, from}, {TankRadius, to}}, paint, TankSides);
    };
    m.Lathe({}, {{1.32f, 0}, {1.32f, 0.3f}, {TankRadius, 0.36f}}, Grounded(Slate), TankSides);
    band(0.36f, 2.3f, Grounded(White, 0.14f));
    band(2.3f, 3.25f, color);
    glossy.Lathe({}, {{TankRadius, 3.25f}, {TankRadius, 3.5f}, {1.1f, 3.8f}, {0.7f, 4.02f}, {0, 4.12f}},
                 White, TankSides);
    m.Cylinder({0, 4.05f, 0}, 0.3f, 0.2f, Steel, 10, 0.03f);
    m.Extrude({0, 2.78f, -TankRadius + 0.02f}, DropContour(0.68f), 0.1f, White);
    // Turned first and then moved out along its own z, so the ladder stands 0.1 off the wall, 62
    // degrees round from the front.
    ShapeLadder(m.At({}, {0, -62, 0}).At({0, 0, -TankRadius - 0.1f}));

    // The pipe starts 1.13 from the axis, inside the tank's radius of 1.25, so the joint is
    // hidden.
    m.Tube({{-0.8f, 0.6f, -0.8f}, {-1.05f, 0.6f, -1.05f}, {-1.12f, 0.5f, -1.12f}, {-1.12f, 0, -1.12f}}, 0.07f,
           Steel);
    m.Cylinder({-1, 0.6f, -1}, 0.02f, 0.18f, Slate, 5);
    m.Cylinder({-1, 0.76f, -1}, 0.12f, 0.03f, Red, 10);
    m.Extrude({0, 1.5f, -TankRadius}, RoundedRect({1.4f, 1}, 0.12f), 0.36f, color, 0.03f);
    m.Panel({0, 1.5f, -TankRadius - 0.185f}, {1.26f, 0.86f}, ScreenColor, 0.07f);
    m.Collider({0, 2, -0.08f}, {2.6f, 4, 2.76f});
}

}  // namespace

PumpModel BuildPump(Node& node, const std::vector<int>& fuels) {
    constexpr float RowPitch = 0.26f;
    // An empty list throws here, before the node is changed.
    const Color color = FuelColors.at(fuels.at(0));
    node.SetLayer(layer::Interactable);
    PumpModel model;
    model.body = AddModel(node, "Pump" + color.Hex(), [color](const Shaper& m) { ShapePump(m, color); });
    // `rows.size()` is read before the row is added, so the heights run 1.66, 1.4 and 1.14. A
    // fourth at 0.88 would fall below the screen, whose lower edge is at 0.97.
    for (int fuel : fuels)
        model.rows.push_back(BuildPumpRow(node, FuelColors.at(fuel), 1.66f - RowPitch * model.rows.size()));
    // The keypad reaches up into the height of the second row, so it fits only a pump with one
    // fuel.
    if (fuels.size() == 1) {
        AddModel(node.AddChild("Keypad", {0, 0, PumpFront}), "PumpKeypad", ShapePumpKeypad);
    }
    model.nozzle = BuildHangingNozzle(node, color);
    model.hosePoint = node.AddChild("HosePoint", HosePoint);

    model.arrow = Hidden(node.AddChild("Arrow", {0, 2.5f, 0}));
    BuildArrow(*model.arrow);
    model.lowFuelSign = Hidden(node.AddChild("LowFuel", {-0.36f, 2.47f, -0.2f}));
    BuildWarningBadge(*model.lowFuelSign, emoji::FuelPump, Red);
    model.noPriceSign = Hidden(node.AddChild("NoPrice", {0.36f, 2.47f, -0.2f}));
    BuildWarningBadge(*model.noPriceSign, emoji::Dollar, Orange);

    // By the tail of the car: out of the way from the shop to the flap, and out of the close-up.
    model.clientPosition = node.AddChild("ClientPosition", {1.1f, 0, 3.3f}, {0, 170, 0});
    model.workerPosition = node.AddChild("WorkerPosition", {-1.1f, 0, -1.2f}, {0, 150, 0});
    model.workerHelpPosition = node.AddChild("WorkerHelpPosition", {1.05f, 0, 1.1f}, {0, 45, 0});
    return model;
}

CisternModel BuildCistern(Node& node, int fuel) {
    node.SetLayer(layer::Interactable);
    node.Add<engine::StaticGeometry>();
    auto& body = AddModel(node, [fuel](const Shaper& m) { ShapeCistern(m, FuelColors.at(fuel)); });
    Node& display = node.AddChild("Display", {0, 1.5f, -TankRadius - 0.195f});
    return {body, display, AddPlate(display, "Name", {0, 0.25f, 0}, {1.1f, 0.24f}),
            AddPlate(display, "Gauge", {}, {1.1f, 0.16f}),
            AddPlate(display, "Amount", {0, -0.25f, 0}, {1.1f, 0.2f})};
}

}  // namespace content
