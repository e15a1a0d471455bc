/*
 * Builds tools around the point where the hand holds them, with child nodes for the places where a
 * jet or a hose begins. The two hose tools share the grip, the hose joint and the helper that adds
 * these nodes, so a change to the joint has to be repeated in the helper's position. Their tip is
 * one value used for both the drawing and the node. The wrench instead returns a pivot that
 * carries the whole model.
 */
#include "content/models/hand_tools.h"

namespace content {

using namespace palette;

namespace {

/// A slanted grip with its trigger and guard.
void ShapeGrip(const Shaper& m) {
    m.At({0, -0.025f, -0.01f}, {18, 0, 0}).Box({}, {0.036f, 0.13f, 0.046f}, Mix(Ink, Slate, 0.6f), 0.013f);
    m.Tube({{0, 0.03f, 0.095f}, {0, -0.03f, 0.09f}, {0, -0.075f, 0.05f}, {0, -0.085f, -0.02f}}, 0.006f, Ink,
           5);
    m.Tube({{0, 0.03f, 0.055f}, {0, -0.015f, 0.045f}, {0, -0.055f, 0.02f}}, 0.006f, Steel, 5);
}

void ShapeGripHoseJoint(const Shaper& m) {
    m.Tube({{0, -0.08f, -0.028f}, {0, -0.125f, -0.043f}}, 0.017f, Steel, 8);
}

// The hose end lies just inside the end of the drawn joint, which reaches y = -0.125, so no gap
// shows. A positive pitch turns the forward axis downwards.
ToolModel AddEnds(Node& node, Vec3 tip, float pitch) {
    return {node.AddChild("Tip", tip, {pitch, 0, 0}), node.AddChild("HoseEnd", {0, -0.12f, -0.042f})};
}

}  // namespace

ToolModel BuildFuelPistol(Node& node, Color color) {
    const Vec3 tip{0, 0.015f, 0.33f};
    AddModel(node, "FuelPistol" + color.Hex(), [&](const Shaper& m) {
        const Shaper glossy = m.With(Finish::Glossy);
        ShapeGrip(glossy);
        ShapeGripHoseJoint(glossy);
        glossy.Box({0, 0.055f, 0.05f}, {0.06f, 0.066f, 0.16f}, Grounded(color), 0.022f);
        glossy.Cylinder({0, 0.085f, 0.07f}, 0.02f, 0.007f, White, 10);
        glossy.At({0, 0.058f, 0.125f}, {90, 0, 0})
            .Lathe({}, {{0.02f, 0}, {0.034f, 0.03f}, {0, 0.03f}}, Ink, 10);
        glossy.Tube(Curve({0, 0.058f, 0.15f}, {0, 0.062f, 0.23f}, {0, 0.055f, 0.27f}, tip, 4), 0.012f,
                    Lighter(Steel), 8);
    });
    // The spout bends down towards its end, and the 30 degrees make the jet follow it.
    return AddEnds(node, tip, 30);
}

ToolModel BuildWashingGun(Node& node) {
    const Vec3 tip{0, 0.055f, 0.52f};
    AddModel(node, "WashingGun", [&](const Shaper& m) {
        // Turned so that y runs along +z: heights given to `barrel` are distances forward.
        const Shaper glossy = m.With(Finish::Glossy), barrel = glossy.At({0, tip.y, 0}, {90, 0, 0});
        ShapeGrip(glossy);
        ShapeGripHoseJoint(glossy);
        glossy.Box({0, 0.055f, 0.045f}, {0.052f, 0.06f, 0.17f}, Grounded(Blue), 0.02f);
        barrel.Cylinder({0, 0.12f, 0}, 0.009f, 0.34f, Lighter(Steel), 8);
        barrel.Cylinder({0, 0.17f, 0}, 0.019f, 0.11f, Ink, 8, 0.006f);
        // Begins at 0.45, before the tube ends at 0.46, and its rim at 0.45 + 0.07 is the tip's
        // 0.52. The last point steps back by 0.01, which hollows the mouth.
        barrel.Lathe({0, 0.45f, 0}, {{0.009f, 0}, {0.016f, 0.01f}, {0.026f, 0.07f}, {0, 0.06f}}, Yellow, 10);
    });
    return AddEnds(node, tip, 0);
}

ToolModel BuildSprayBottle(Node& node) {
    AddModel(node, "SprayBottle", [](const Shaper& m) {
        const Shaper glossy = m.With(Finish::Glossy);
        glossy.Lathe(
            {},
            {{0, -0.15f}, {0.04f, -0.15f}, {0.046f, -0.135f}, {0.044f, -0.05f}, {0.016f, 0}, {0.016f, 0.04f}},
            {Blue, Sky});
        // An open band about 0.0015 outside the bottle's wall, following its slight taper.
        glossy.Lathe({}, {{0.047f, -0.12f}, {0.046f, -0.07f}}, White);
        glossy.Box({0, 0.057f, 0.018f}, {0.034f, 0.04f, 0.095f}, White, 0.012f);
        glossy.Box({0, 0.06f, 0.072f}, {0.022f, 0.022f, 0.018f}, Orange, 0.005f);
        glossy.Tube({{0, 0.04f, 0.04f}, {0, 0.01f, 0.044f}, {0, -0.012f, 0.058f}}, 0.006f, Orange, 5);
    });
    // The tip is 0.004 before the orange nozzle, whose front is at 0.081.
    return {node.AddChild("Tip", {0, 0.06f, 0.085f}), nullptr};
}

Node& BuildWrench(Node& node) {
    Node& pivot = node.AddChild("Pivot");
    AddModel(pivot, "Wrench", [](const Shaper& m) {
        // Runs up the left side, round the open mouth and down the right. The mouth's floor is at
        // 0.208 and the jaws end at 0.27.
        const Contour jaws{{-0.012f, 0},     {-0.012f, 0.17f}, {-0.04f, 0.2f}, {-0.04f, 0.24f},
                           {-0.018f, 0.27f}, {-0.018f, 0.22f}, {0, 0.208f},    {0.018f, 0.22f},
                           {0.018f, 0.27f},  {0.04f, 0.24f},   {0.04f, 0.2f},  {0.012f, 0.17f},
                           {0.012f, 0}};
        // The tilt is in the mesh, not in the pivot, so rocking the pivot from zero keeps it.
        const Shaper tilted = m.With(Finish::Glossy).At({}, {40, 0, 0});
        tilted.Extrude({}, jaws, 0.014f, Lighter(Steel), 0.003f);
        tilted.Box({0, 0.02f, 0}, {0.034f, 0.15f, 0.024f}, Red, 0.01f);
    });
    return pivot;
}

}  // namespace content
