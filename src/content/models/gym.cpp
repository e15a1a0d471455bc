/*
 * Builds gym machines and the table of bands out of simple solids, and returns the child nodes
 * that mark places or can be shown later. A machine's kind selects one row with its name, shape
 * and standing height. That height then places the training spot, the dirt and the damage, so it
 * has to follow the surface that the shape function draws. The shape functions add geometry only;
 * the machine's collider is put on its node directly.
 */
#include "content/models/gym.h"

#include "content/layers.h"
#include "content/models/motifs.h"
#include "content/models/signs.h"
#include "engine/physics/collider.h"

namespace content {

using namespace palette;

namespace {

// Width along x, then length along z. The mat, the collider and the placing hint are all sized
// from it.
const Vec2 Footprint{1, 2};

// The quarter turn lays the cylinders along x. They extend from their start, so the heads cover
// -0.15 to -0.07 and 0.07 to 0.15, each overlapping the axle's end by 0.01.
void ShapeDumbbell(const Shaper& m, Color color) {
    const Shaper axle = m.At({}, {0, 0, 90});
    axle.Cylinder({0, -0.08f, 0}, 0.016f, 0.16f, Steel, 6);
    for (float end : {-0.15f, 0.07f}) axle.Cylinder({0, end, 0}, 0.06f, 0.08f, color, 6, 0.012f);
}

void ShapeMat(const Shaper& m, Color color) {
    m.Prism({}, RoundedRect(Footprint - 0.05f, 0.12f), 0.04f, color, 0.015f);
    ShapeLogo(m.OnGround({0, 0.04f + Coat, 0}), {0, -0.65f, 0}, 0.14f);
}

void ShapeTreadmill(const Shaper& m) {
    m.Box({0, 0.09f, 0}, {0.84f, 0.16f, 1.9f}, Slate, 0.04f);
    // The deck's top is at 0.09 + 0.08 = 0.17; `Coat` lifts the belt off it so that the two do not
    // flicker.
    m.OnGround({0, 0.17f + Coat, -0.14f}).Panel({}, {0.6f, 1.5f}, Ink);
    m.Box({0, 0.2f, 0.78f}, {0.84f, 0.14f, 0.34f}, Teal, 0.05f);
    for (const Shaper& side : m.BothSides())
        side.Tube({{0.38f, 0.2f, 0.8f}, {0.38f, 1.1f, 0.66f}, {0.38f, 1.14f, 0.56f}, {0.38f, 1.08f, 0.1f}},
                  0.028f, Steel);
    const Shaper console = m.At({0, 1.24f, 0.7f}, {35, 0, 0});
    console.Box({}, {0.78f, 0.32f, 0.07f}, Ink, 0.025f);
    // The console is 0.07 deep, so its front is at -0.035 and the screen lies 0.005 before it.
    console.With(Finish::Unlit).Panel({0, 0, -0.04f}, {0.4f, 0.2f}, Sky, 0.02f);
}

void ShapePushUpMat(const Shaper& m) {
    ShapeMat(m, Blue);
    for (const Shaper& side : m.BothSides())
        side.Tube({{0.28f, 0.04f, 0.4f}, {0.28f, 0.14f, 0.44f}, {0.28f, 0.14f, 0.6f}, {0.28f, 0.04f, 0.64f}},
                  0.018f, Orange);
}

void ShapeDumbbellRack(const Shaper& m) {
    ShapeMat(m, Slate);
    for (const Shaper& side : m.BothSides()) {
        side.Box({0.42f, 0.45f, 0.75f}, {0.05f, 0.86f, 0.36f}, Ink, 0.015f);
        // A head has radius 0.06 and the lower shelf's top is at 0.42, so the dumbbell rests at
        // 0.48. On the upper shelf the same sum gives 0.88.
        ShapeDumbbell(side.At({0.2f, 0.48f, 0.75f}), Red);
    }
    for (float y : {0.4f, 0.8f}) m.Box({0, y, 0.75f}, {0.84f, 0.04f, 0.32f}, Steel);
    // Only the left one is part of the body. The right one is a node of its own, so that it can be
    // taken away.
    ShapeDumbbell(m.At({-0.2f, 0.88f, 0.75f}), Yellow);
}

// Each vector packs a place and a size: x, then z, then the radius.
void ShapeStains(const Shaper& m) {
    for (const Vec3& stain :
         {Vec3(-0.12f, -0.5f, 0.17f), Vec3(0.14f, -0.1f, 0.12f), Vec3(-0.05f, 0.3f, 0.15f)})
        m.Ball({stain.x, 0, stain.y}, {stain.z, 0.012f, stain.z * 1.3f}, Darker(Wood, 0.4f), 7);
}

void ShapeLooseParts(const Shaper& m) {
    m.At({0.1f, 0.05f, -0.3f}, {8, 30, 12}).Box({}, {0.4f, 0.03f, 0.2f}, Steel);
    m.Tube({{-0.25f, 0.02f, 0.1f}, {-0.1f, 0.12f, 0.2f}, {0.1f, 0.02f, 0.16f}, {0.2f, 0.08f, 0.35f}}, 0.012f,
           Red, 4);
    // One number gives both coordinates: -0.2 puts a piece at z = -0.75 and 0.22 at z = -0.33, a
    // slanting row.
    for (float x : {-0.2f, 0.05f, 0.22f}) m.Cylinder({x, 0, x - 0.55f}, 0.03f, 0.025f, Steel, 6);
}

void AddWear(Node& node, GymMachineModel& model, float deck) {
    model.warning = Hidden(node.AddChild("Warning", {0, 1.8f, 0}));
    BuildWarningBadge(*model.warning, emoji::Wrench, Orange);
    model.dirt = Hidden(node.AddChild("Dirt", {0, deck, 0}));
    AddModel(*model.dirt, "GymStains", ShapeStains);
    model.damage = Hidden(node.AddChild("Damage", {0, deck, 0}));
    AddModel(*model.damage, "GymLooseParts", ShapeLooseParts);
}

}  // namespace

GymMachineModel BuildGymMachine(Node& node, GymMachineKind kind) {
    struct Design {
        const char* name;
        void (*shape)(const Shaper&);
        float deck;  ///< The height at which the client stands.
    };
    // In the order of `GymMachineKind`, which is the index. Each deck is 0.005 above the drawn
    // surface: 0.175 over the belt at 0.17, 0.045 over the mat at 0.04.
    constexpr Design Designs[] = {{"Treadmill", ShapeTreadmill, 0.175f},
                                  {"PushUpMat", ShapePushUpMat, 0.045f},
                                  {"DumbbellRack", ShapeDumbbellRack, 0.045f}};
    const Design& design = Designs[static_cast<int>(kind)];

    node.SetLayer(layer::Interactable);
    node.Add<engine::BoxCollider>(Vec3(Footprint.x, 1, Footprint.y), Vec3(0, 0.52f, 0));
    GymMachineModel model;
    model.body = AddModel(node, design.name, design.shape);
    // Reaches 0.15 beyond the footprint on every side.
    model.footprint = AddModel(node.AddChild("Footprint"), "GymFootprint", [](const Shaper& m) {
        m.With(Finish::Overlay)
            .OnGround({0, 0.01f, 0})
            .Panel({}, Footprint + 0.3f, White.WithAlpha(0.4f), 0.15f);
    });
    model.footprint->SetEnabled(false);
    // Each place is 0.5 outside the footprint, whose half sizes are 0.5 and 1.
    for (const Vec3& approach : {Vec3(0, 0, -1.5f), Vec3(-1, 0, 0), Vec3(1, 0, 0)})
        model.approaches.emplace_back(node.AddChild("Approach", approach));
    model.trainingSpot = node.AddChild("TrainingSpot", {0, design.deck, -0.1f});
    if (kind == GymMachineKind::DumbbellRack) {
        // Mirrors the dumbbell that is part of the rack's body, at the same height.
        model.accessory = node.AddChild("Dumbbell", {0.2f, 0.88f, 0.75f});
        AddModel(*model.accessory, "Dumbbell", [](const Shaper& m) { ShapeDumbbell(m, Yellow); });
    }
    AddWear(node, model, design.deck);
    return model;
}

void BuildGymBand(Node& node, Color color) {
    AddModel(node, "GymBand" + color.Hex(), [color](const Shaper& m) {
        // The first point is repeated at the end to close the section, which makes a solid ring
        // 0.008 thick and 0.03 high.
        m.Lathe({},
                {{0.045f, -0.015f}, {0.053f, -0.015f}, {0.053f, 0.015f}, {0.045f, 0.015f}, {0.045f, -0.015f}},
                color);
        m.Box({0, 0, -0.054f}, {0.04f, 0.036f, 0.012f}, White, 0.005f);
    });
}

BandTableModel BuildBandTable(Node& node) {
    constexpr float Top = 0.9f;
    AddModel(node, [](const Shaper& m) {
        m.Lathe({}, {{0.2f, 0}, {0.19f, 0.03f}, {0.03f, 0.05f}, {0.03f, Top - 0.04f}}, Slate);
        m.Cylinder({0, Top - 0.04f, 0}, 0.3f, 0.04f, Lighter(Wood, 0.22f), 16, 0.012f);
        m.Shadow({}, Vec2(0.35f), 0.15f, 0.25f);
        m.Collider({0, Top / 2, 0}, {0.56f, Top, 0.56f});
    });
    float x = -0.14f;
    for (Color color : {Orange, Teal, Purple}) {
        // The height is the table's top plus half a band, so the band rests on it. The square sets
        // the bands in a shallow arc: z is about 0.038 for the outer two and -0.04 for the middle
        // one.
        BuildGymBand(node.AddChild("Band", {x, Top + 0.015f, x * x * 4 - 0.04f}), color);
        x += 0.14f;
    }
    return {node.AddChild("LookPoint", {0, Top, 0}),
            {node.AddChild("Approach", {0, 0, -0.8f}), node.AddChild("Approach", {-0.8f, 0, -0.3f})}};
}

}  // namespace content
