/*
 * Builds the drive-through wash bay and returns the nodes that the game moves, shows or sends
 * people to. The floor, frame and roof become one static model, while the brushes and the console
 * are nodes of their own beside it, so that they can turn or be tapped. The shaping functions draw
 * in the bay's space, except for ShapeBrush and ShapeConsole, which draw round the origin of their
 * own node. Flat shapes face their own -z, so a smaller z lies nearer to the viewer.
 */
#include "content/models/wash_bay.h"

#include "content/layers.h"
#include "content/models/hand_tools.h"
#include "content/models/motifs.h"

namespace content {

using namespace palette;

namespace {

constexpr float HalfWidth = 2.9f;
constexpr float HalfLength = 3.8f;
constexpr float Headroom = 3.75f;
// The brushes' nodes and the shafts that ShapeFrame hangs above them both use these two values.
// The brushes are 0.48 in radius, which leaves 2.74 between them for the car.
constexpr float BrushZ = 3;
constexpr float BrushX = 1.85f;

void ShapeBubbles(const Shaper& m) {
    // Each is x, y and radius.
    for (const Vec3& bubble : {Vec3(0, 0, 0.26f), Vec3(0.42f, 0.14f, 0.15f), Vec3(0.36f, -0.2f, 0.09f),
                               Vec3(0.68f, -0.06f, 0.06f)}) {
        ShapeDisc(m, {bubble.x, bubble.y, 0}, bubble.z, {Sky, White});
        // The glint sits up and to the left, one Coat in front of the bubble so that the two
        // surfaces don't fight.
        ShapeDisc(m, {bubble.x - bubble.z / 3, bubble.y + bubble.z / 3, -Coat}, bubble.z / 4,
                  engine::colors::White);
    }
}

void ShapeRoof(const Shaper& m) {
    const Shaper lit = m.With(Finish::Backlit);
    const Vec2 size{2 * HalfWidth + 0.7f, 2 * HalfLength + 0.7f};
    lit.Prism({0, Headroom, 0}, RoundedRect(size, 0.5f), 0.14f, White);
    lit.Prism({0, Headroom + 0.14f, 0}, RoundedRect(size, 0.5f), 0.7f, {Blue, Lighter(Blue, 0.15f)}, 0.06f);
    const Shaper underside = m.At({0, Headroom, 0}, {-90, 0, 0});
    underside.Panel({}, size, Lighter(Sky, 0.5f), 0.5f);
    for (float x : {-1.3f, 1.3f}) underside.With(Finish::Unlit).Panel({x, 0, -0.01f}, {0.2f, 5}, White, 0.1f);
    // These yaws face -z, -x and +z. The side at +x, above the tiled wall, gets no sign.
    for (float yaw : {0.f, 90.f, 180.f}) {
        const Shaper face =
            lit.At({}, {0, yaw, 0}).At({0, Headroom + 0.48f, -(yaw == 90 ? size.x : size.y) / 2 - 0.01f});
        face.Extrude({0, 0.25f, 0}, Ellipse(Vec2(0.78f), 24), 0.16f, White, 0.03f);
        face.Emoji({0, 0.3f, -0.09f}, 1, emoji::Car);
        for (const Shaper& side : face.BothSides()) ShapeBubbles(side.At({1.35f, 0, 0}));
    }
}

/// The side away from the pumps is a tiled wall; the other is open.
void ShapeFrame(const Shaper& m) {
    m.Solid().Box({HalfWidth, Headroom / 2, 0}, {0.2f, Headroom, 2 * HalfLength}, Grounded(White, 0.1f));
    // Half the wall's thickness brings this to its inner surface, and the yaw turns the tiles
    // towards the bay.
    const Shaper wall = m.At({HalfWidth - 0.1f - Coat, 0, 0}, {0, 90, 0});
    for (int tile = 0; tile < 12 * 3; ++tile) {
        const int column = tile % 12, row = tile / 12;
        // The mix runs from 0.25 in the bottom row to 0.97 in the top one, so a fourth row would
        // pass 1. The outermost tiles end at 3.585, just short of the corner posts at 3.62.
        wall.Panel({0.6f * (column - 5.5f), 0.3f + 0.5f * row, 0}, {0.57f, 0.47f},
                   Mix(Blue, Sky, 0.25f + 0.3f * row + 0.12f * ((column + row) % 2)));
    }
    // Only x and y are doubled: z keeps its scale so that the glints stay one Coat in front.
    ShapeBubbles(wall.At({-1.6f, 2.5f, 0}).Scaled({2, 2, 1}));
    ShapePoster(wall, {1.4f, 2.5f, 0}, Vec2(1.1f), Blue, emoji::Soap);
    for (const Shaper& side : m.BothSides()) {
        for (float z : {-HalfLength, HalfLength}) {
            side.Solid().Box({HalfWidth, Headroom / 2, z}, {0.36f, Headroom, 0.36f}, White, 0.04f);
            side.Box({HalfWidth, 0.5f, z}, {0.42f, 1, 0.42f}, Grounded(Blue), 0.04f);
        }
        // The shaft starts at 2.6, a hair below the brush's top at 2.61, and so looks joined to it
        // while the brush spins.
        side.Cylinder({BrushX, 2.6f, BrushZ}, 0.05f, 0.9f, Steel, 6);
        side.Box({BrushX, 3.3f, BrushZ}, {0.4f, 0.36f, 0.4f}, Yellow, 0.05f);
    }
    m.Box({0, Headroom - 0.15f, BrushZ}, {2 * HalfWidth, 0.3f, 0.3f}, Slate, 0.03f);
}

void ShapeFloor(const Shaper& m) {
    const Shaper floor = m.OnGround({0, 0.006f, 0});
    floor.Panel({}, {2 * HalfWidth + 0.4f, 2 * HalfLength + 0.4f}, Mix(Steel, Blue, 0.22f), 0.3f);
    floor.Panel({0, 0, -Coat}, {0.5f, 5}, Ink);
    // Gives 21 slats, the last at 2.35. The limit is a little higher so that rounding in the sum
    // can't drop that one.
    for (float z = -2.35f; z < 2.4f; z += 0.235f) floor.Panel({0, z, -2 * Coat}, {0.42f, 0.12f}, Slate);
    for (float x : {-1.25f, 1.25f}) floor.Panel({x, 0, -Coat}, {0.1f, 2 * HalfLength}, Yellow);
}

void ShapeBrush(const Shaper& m) {
    constexpr int Tiers = 7, Points = 18;
    Contour star = Ellipse(Vec2(0.48f), Points);
    // Pulling in every other point makes a star with nine tips. The number of points has to be
    // even, or two short ones would meet where the outline closes.
    for (int i = 0; i < Points; i += 2) star[i] *= 0.68f;
    for (int tier = 0; tier < Tiers; ++tier) {
        const Color color = tier % 2 ? White : Lighter(Red, 0.1f);
        // The star repeats every 40 degrees, so 13 more for each tier reads as a twist up the
        // brush. Tiers are as high as their spacing and leave no gaps.
        m.At({0, 0.3f + 0.33f * tier, 0}, {0, 13.f * tier, 0}).Prism({}, star, 0.33f, Grounded(color, 0.15f));
    }
    m.Cylinder({0, 0.04f, 0}, 0.3f, 0.26f, Slate, 8);
}

void ShapeConsole(const Shaper& m) {
    m.Box({0, 0.06f, 0}, {0.86f, 0.12f, 0.5f}, Ink, 0.02f);
    m.With(Finish::Glossy).Box({0, 0.92f, 0}, {0.8f, 1.64f, 0.42f}, Grounded(White, 0.12f), 0.04f);
    m.With(Finish::Backlit).Box({0, 1.86f, 0}, {0.9f, 0.3f, 0.5f}, Blue, 0.05f);
    ShapeBubbles(m.With(Finish::Backlit).At({-0.1f, 1.86f, -0.255f}).Scaled({0.4f, 0.4f, 1}));
    m.Panel({0, 1.36f, -0.215f}, {0.68f, 0.54f}, ScreenColor, 0.05f);
    ShapePoster(m, {0, 0.6f, -0.215f}, {0.62f, 0.66f}, Blue, emoji::Soap);
    m.Cylinder({0.49f, 0.45f, 0}, 0.06f, 0.45f, Slate, 8);
    m.Tube(Curve({0.4f, 1.6f, 0.1f}, {0.75f, 1.6f, 0.2f}, {0.8f, 0.1f, 0.2f}, {0.4f, 0.3f, 0.14f}), 0.016f,
           Blue, 5);
    m.Shadow({}, {0.86f, 0.5f}, 0.15f);
    // Runs from -0.45 to 0.61 in x, off centre because it takes in the gun's holder on the right
    // as well as the cabinet.
    m.Collider({0.08f, 1, 0}, {1.06f, 2, 0.44f});
}

void BuildConsole(Node& bay, WashBayModel& model) {
    Node& console = AddChildOnLayer(bay, "Console", layer::Interactable, {-3.35f, 0, 1.9f}, {0, 125, 0});
    model.console = console;
    model.consoleBody = AddModel(console, ShapeConsole);
    // The screen in ShapeConsole lies at -0.215; the gauge and the tag lie further out in turn, so
    // neither sinks into it.
    model.price = BuildPriceTag(console.AddChild("PriceTag", {0, 1.43f, -0.235f}), {0.52f, 0.26f});
    model.gauge = AddPlate(console, "Gauge", {0, 1.19f, -0.222f}, {0.52f, 0.06f});
    // Shares its x with the holder that ShapeConsole draws, so move both together.
    model.gun = console.AddChild("Gun", {0.49f, 1.3f, -0.07f}, {90, 0, 0});
    model.gun->SetLocalScale(Vec3(1.3f));
    BuildWashingGun(*model.gun);
    model.arrow = Hidden(console.AddChild("Arrow", {0, 2.5f, 0}));
    BuildArrow(*model.arrow);
    model.lowSupplySign = Hidden(console.AddChild("LowSupply", {0, 2.22f, 0}));
    BuildWarningBadge(*model.lowSupplySign, emoji::Soap, Red);
}

}  // namespace

WashBayModel BuildWashBay(Node& node) {
    Node& building = AddChildOnLayer(node, "Building", layer::Default);
    // What is added to this node must not move later, which is why the brushes hang on the bay's
    // node instead.
    building.Add<engine::StaticGeometry>();
    AddModel(building, [](const Shaper& m) {
        ShapeFloor(m);
        ShapeFrame(m);
        ShapeRoof(m);
    });

    WashBayModel model;
    BuildConsole(node, model);
    for (float x : {-BrushX, BrushX}) {
        model.brushes.emplace_back(node.AddChild("Brush", {x, 0, BrushZ}));
        AddModel(*model.brushes.back(), "WashBrush", ShapeBrush);
    }
    model.center = node.AddChild("Center");
    model.clientPosition = node.AddChild("ClientPosition", {-4.3f, 0, 1.4f}, {0, 70, 0});
    model.clientHelpPosition = node.AddChild("ClientHelpPosition", {-3.7f, 0, -0.6f}, {0, -10, 0});
    model.workerPosition = node.AddChild("WorkerPosition", {-3.6f, 0, -2.2f}, {0, 90, 0});
    model.workerHelpPosition = node.AddChild("WorkerHelpPosition", {-1.9f, 0, -0.9f}, {0, 80, 0});
    return model;
}

}  // namespace content
