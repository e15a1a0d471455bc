/*
 * Builds a car from a row of measurements chosen by its CarBody. AssembleVehicle makes the node,
 * wheels and collider and is given ShapeCar to draw the body; the door spot and the fuel filler
 * are then placed from the same row, so they stay on the drawn flank. The space is the car's own:
 * +z is forwards, +x is the side with the filler, and y 0 is the ground. The filler's arrow,
 * close-up camera and pistols are built inactive, for others to switch on.
 */
#include "content/layers.h"
#include "content/models/hand_tools.h"
#include "content/models/vehicles/coachwork.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace content {
namespace {

using namespace palette;

constexpr float FlapSize = 0.17f;
/// Tiles of dirt to the metre. The slant spreads them over every face without a seam.
const Vec3 DirtU = Vec3(0.7f, 0, 1) * 0.5f;
// Across the nose only x and y vary, and across the roof only x and z. Without the share of x, u
// would stand still across the nose and v along the roof, and the dirt would smear into streaks.
const Vec3 DirtV = Vec3(0.7f, 1, 0) * 0.5f;

struct Design {
    const char* name;
    Chassis chassis;
    Cabin cabin;
    float nose;  ///< The height of the bonnet's front edge.

    // The axles are listed from rear to front, so front() is the rear axle. For the saloon this
    // gives y 0.96 - 0.2 = 0.76 and z -1.25 - 0.4 = -1.65, behind the rear wheel.
    Vec3 FillerPosition() const { return {chassis.Side(), cabin.belt - 0.2f, chassis.axles.front() - 0.4f}; }
};

// The rows must keep the order of CarBody, whose value is the index. A car's height appears twice
// in a row, as the chassis height for the collider and as the cabin's roof for the drawing, so
// change both together.
Design DesignOf(CarBody body) {
    const Design designs[] = {
        {"Saloon",
         {4.3f, 1.76f, 1.48f, 0.33f, {-1.25f, 1.35f}},
         {0.96f, 1.48f, -1.5f, -1, 0.35f, 1, {-0.25f}},
         0.85f},
        {"Hatchback",
         {3.7f, 1.7f, 1.54f, 0.32f, {-1.1f, 1.2f}},
         {0.97f, 1.54f, -1.72f, -1.4f, 0.3f, 0.95f, {-0.35f}},
         0.84f},
        {"Off-roader",
         {4.3f, 1.84f, 1.82f, 0.4f, {-1.3f, 1.38f}},
         {1.16f, 1.82f, -2.03f, -1.9f, 0.55f, 0.9f, {-1.15f, -0.25f}},
         1.09f},
        {"Pickup",
         {4.7f, 1.84f, 1.74f, 0.39f, {-1.45f, 1.55f}},
         {1.12f, 1.74f, -0.6f, -0.52f, 0.7f, 1.15f, {-0.1f}},
         1.05f},
        {"Van",
         {4.4f, 1.82f, 1.98f, 0.35f, {-1.35f, 1.45f}},
         {1.14f, 1.98f, -2.08f, -2.02f, 1.05f, 1.6f, {0.3f}, true},
         0.98f},
    };
    return designs[static_cast<int>(body)];
}

void ShapeRoofRailsAndSpare(const Shaper& trim, const Design& car) {
    const float roof = car.cabin.roof, rear = car.cabin.rearTop + 0.25f, front = car.cabin.frontTop - 0.3f;
    for (const Shaper& side : trim.BothSides()) {
        side.Tube({{0.55f, roof - 0.02f, rear},
                   {0.55f, roof + 0.07f, rear + 0.1f},
                   {0.55f, roof + 0.07f, front - 0.1f},
                   {0.55f, roof - 0.02f, front}},
                  0.025f, Ink, 4);
    }
    // ShapeWheel draws a wheel of radius 1 with its axle along x, hence the quarter turn and the
    // scale. At 0.32 the tyre reaches 0.115 to each side of its middle, so it sinks a little into
    // the tailgate.
    ShapeWheel(trim.At({0, 0.88f, car.chassis.Rear() - 0.08f}, {0, 90, 0}).Scaled(Vec3(0.32f)));
}

void ShapeLoadBed(const Shaper& paint, const Shaper& trim, const Design& car) {
    // The bed lies on top of the hull, whose deck is at belt height: the dark floor covers the
    // deck by 0.01 and the walls rise 0.14 above it. It runs 0.05 under the cabin's rear wall so
    // that no gap shows.
    const float floor = car.cabin.belt, edge = car.chassis.Side() - 0.05f;
    const float rear = car.chassis.Rear() + 0.05f, front = car.cabin.rearBase + 0.05f;
    const Color wall = engine::colors::White;
    for (const Shaper& side : paint.BothSides())
        side.Block({edge - 0.1f, floor - 0.05f, rear}, {edge, floor + 0.14f, front}, wall, 0.03f);
    paint.Block({-edge, floor - 0.08f, rear}, {edge, floor + 0.14f, rear + 0.1f}, wall, 0.03f);
    trim.Block({0.1f - edge, floor - 0.05f, rear + 0.1f}, {edge - 0.1f, floor + 0.01f, front}, Ink);
    trim.At({-0.25f, floor + 0.18f, front - 0.45f}, {0, 12, 0}).Box({}, {0.6f, 0.36f, 0.5f}, Wood, 0.02f);
}

void ShapeCar(const Shaper& m, CarBody body, const Design& car) {
    const Chassis& chassis = car.chassis;
    const Shaper paint = m.With(NewMaterial(engine::colors::White, Finish::Glossy)).Projecting(DirtU, DirtV);
    const Shaper trim = m.With(Finish::Glossy);
    const float front = chassis.Front(), rear = chassis.Rear(), belt = car.cabin.belt;
    // The points are z and height, and they must run from front to rear, because ShapeHull takes
    // the hull's ends from the first and last. The saloon's bonnet climbs from 0.72 at the bumper
    // to the belt at 0.96.
    ShapeHull(paint, chassis,
              {{front, car.nose - 0.13f},
               {front - 0.08f, car.nose - 0.04f},
               {front - 0.26f, car.nose + 0.01f},
               {car.cabin.frontBase, belt},
               {rear + 0.12f, belt},
               {rear, belt - 0.11f}});
    ShapeCabin(paint, trim, chassis, car.cabin);
    ShapeNose(trim, chassis, car.nose - 0.23f);
    ShapeTail(trim, chassis, belt - 0.23f);

    // The outermost disc ends 0.007 off the flank, and the closed flap's inner face is at 0.013 -
    // 0.005 = 0.008. Thicker layers here would poke through the flap.
    const Shaper recess = OnFlank(trim.At(car.FillerPosition()), 0.003f);
    recess.Panel({}, Vec2(FlapSize + 0.016f), Ink, 0.045f);
    recess.Flat({0, 0, -0.002f}, Ellipse(Vec2(0.055f), 12), Steel);
    recess.Flat({0, 0, -0.004f}, Ellipse(Vec2(0.038f), 12), engine::colors::Black);

    if (body == CarBody::OffRoader) ShapeRoofRailsAndSpare(trim, car);
    if (body == CarBody::Pickup) ShapeLoadBed(paint, trim, car);
}

/// In the hinge's space, where the flap runs along y.
void ShapeFlap(const Shaper& m) {
    OnFlank(m.With(NewMaterial(engine::colors::White, Finish::Glossy)).Projecting(DirtU, DirtV), 0)
        .Extrude({0, FlapSize / 2, 0}, RoundedRect(Vec2(FlapSize), 0.04f), 0.01f, engine::colors::White);
}

FillerModel::Pistol AddPluggedPistol(Node& filler, Color color) {
    constexpr float Depth = 0.05f;
    Node& pistol = filler.AddChild("Pistol", {}, {0, -90, 0});
    const ToolModel tool = BuildFuelPistol(pistol, color);
    // The tip is measured while the pistol stands at the filler's origin, already turned;
    // subtracting that offset puts the tip 0.05 inside the flank. A tip measured at x -0.3 moves
    // the pistol to x 0.25. Turning it afterwards would swing the tip out of the hole.
    pistol.SetLocalPosition(Vec3(-Depth, -0.02f, 0) - filler.ToLocal(tool.tip->Position()));
    pistol.SetActive(false);
    return {pistol, tool.hoseEnd};
}

FillerModel AddFiller(Node& car, Vec3 position) {
    FillerModel filler;
    Node& node = AddChildOnLayer(car, "FuelFiller", layer::Interactable, position);
    filler.node = node;
    node.Add<engine::BoxCollider>(Vec3(0.2f, 0.5f, 0.6f));

    // The hinge stands upright at the flap's front edge.
    filler.flap = node.AddChild("Hinge", {0.013f, 0, FlapSize / 2}, {-90, 0, 0}).AddChild("Flap");
    // The flap is drawn from y 0 to 0.17, which the hinge's tilt lays along z from 0.085 back to
    // -0.085, over the recess. As the tilt belongs to the hinge, the flap's own rotation is zero
    // when closed.
    filler.flapRenderer = AddModel(*filler.flap, "Fuel flap", ShapeFlap);

    filler.arrow = node.AddChild("Arrow", {0.16f, 0.16f, 0});
    BuildArrow(*filler.arrow);
    filler.arrow->SetActive(false);

    filler.camera = node.AddChild("CloseUp", {0.95f, 0.4f, -0.65f});
    // LookAt is given a world position, hence ToWorld. As a child of the filler, the camera keeps
    // its view when the car moves.
    filler.camera->LookAt(node.ToWorld({0.15f, 0, 0}));
    filler.camera->SetActive(false);
    auto& closeUp = filler.camera->Add<engine::Camera>();
    closeUp.priority = 1;
    closeUp.fieldOfView = 46;

    for (std::size_t fuel = 0; fuel < FuelColors.size(); ++fuel)
        filler.pistols[fuel] = AddPluggedPistol(node, FuelColors[fuel]);
    return filler;
}

}  // namespace

CarModel BuildCar(Node& node, CarBody body) {
    const Design design = DesignOf(body);
    CarModel car{AssembleVehicle(node, design.name, design.chassis,
                                 [&](const Shaper& m) { ShapeCar(m, body, design); })};
    // The last pillar is the rear edge of the front door, so this spot is on the ground beside
    // that door. The list of pillars must not be empty.
    car.door = node.AddChild("Door", {design.chassis.Side() + 0.38f, 0, design.cabin.pillars.back() + 0.3f});
    car.filler = AddFiller(node, design.FillerPosition());
    return car;
}

}  // namespace content
