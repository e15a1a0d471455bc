/*
 * Builds the two trucks, which differ in their measures, colours and pictogram but share their
 * shaping code. ShapeTruck makes the cab and the bare deck, ShapeTank then lays a tank on that
 * deck, and the tanker alone gets a ladder. The parts are not told where the others are: they
 * agree because each derives its place from the same Chassis, CabLength and DeckOf.
 */
#include "content/models/vehicles/coachwork.h"

namespace content {
namespace {

using namespace palette;

constexpr float CabLength = 1.9f;
constexpr char32_t FuelPump = U'\u26FD';
constexpr char32_t Sponge = U'\U0001F9FD';

/// The height of what the load rests on.
float DeckOf(const Chassis& chassis) {
    // Twice the radius is the top of a standing wheel. The deck slab is 0.12 thick, so its
    // underside still clears the wheels by 0.06.
    return 2 * chassis.wheelRadius + 0.18f;
}

/// A flat-nosed cab, a deck behind it and the lamps at both ends.
void ShapeTruck(const Shaper& m, const Chassis& chassis, Color color, float belt, float roof) {
    const Shaper paint = m.With(NewMaterial(color, Finish::Glossy)), trim = m.With(Finish::Glossy);
    const float front = chassis.Front(), back = front - CabLength, deck = DeckOf(chassis);
    // The outline stops at the cab's back, so the hull lies under the cab only and the deck is
    // built separately.
    ShapeHull(paint, chassis, {{front, belt - 0.12f}, {front - 0.1f, belt}, {back, belt}});
    ShapeCabin(paint, trim, chassis,
               {belt, roof, back, back + 0.02f, front - 0.35f, front - 0.1f, {back + 0.4f}, true});
    ShapeNose(trim, chassis, chassis.Sill() + 0.42f);
    ShapeTail(trim, chassis, chassis.Sill() + 0.3f);
    trim.At({0, belt - 0.3f, front + 0.005f}, {0, 180, 0})
        .Panel({}, {chassis.width - 0.3f, 0.12f}, White, 0.05f);
    m.With(Finish::Backlit).Box({0, roof + 0.04f, front - 0.8f}, {0.8f, 0.1f, 0.2f}, Orange, 0.04f);

    trim.Block({-chassis.Side(), deck - 0.12f, chassis.Rear()}, {chassis.Side(), deck, back}, Slate, 0.03f);
    trim.Block({-chassis.Side(), chassis.Sill(), chassis.Rear()},
               {chassis.Side(), deck - 0.1f, chassis.Rear() + 0.1f}, Ink);
    for (const Shaper& side : trim.BothSides())
        side.Box({chassis.Side() - 0.22f, deck - 0.38f, back - 0.6f}, {0.4f, 0.44f, 0.9f}, Steel, 0.06f);
}

/// A round sign on both flanks.
void ShapeEmblems(const Shaper& m, Vec3 center, float radius, char32_t pictogram) {
    for (float sign : {-1.f, 1.f}) {
        const Shaper flank = m.At({sign * center.x, center.y, center.z}, {0, -90 * sign, 0});
        // The disc is deep because the tank curves away from it. With a radius of 0.72, the tank
        // is only 0.63 from its middle at the disc's upper rim, and the disc reaches in to 0.6, so
        // no gap shows.
        flank.With(Finish::Glossy).Extrude({0, 0, 0.07f}, Ellipse(Vec2(radius), 20), 0.14f, Teal);
        flank.With(Finish::Glossy).Flat({0, 0, -0.005f}, Ellipse(Vec2(radius * 0.85f), 20), White);
        flank.Emoji({0, 0, -0.01f}, radius * 1.15f, pictogram);
    }
}

/// A tank with domed ends and two hoops, lying along z on the deck.
void ShapeTank(const Shaper& m, const Chassis& chassis, float radius, Color color, Color hoops,
               char32_t pictogram) {
    constexpr int Sides = 18;
    const Shaper trim = m.With(Finish::Glossy);
    const float rear = chassis.Rear() + 0.1f, length = chassis.length - CabLength - 0.2f;
    // For the tanker the deck is at 1.14, the axis at 2.14 and the tank's top at 3.12, where
    // BuildTanker ends the ladder. The hatches reach 3.25, the chassis height, so a change of
    // radius has to be matched there.
    const float deck = DeckOf(chassis), axis = deck + radius + 0.02f, dome = radius * 0.3f;
    // The lathe turns its profile about its own y axis; the pitch lays that axis along +z, so
    // heights in the profile count forwards from the tank's rear.
    const Shaper tank = trim.At({0, axis, rear}, {90, 0, 0});
    tank.Lathe({},
               {{0, 0},
                {radius * 0.7f, dome * 0.3f},
                {radius, dome},
                {radius, length - dome},
                {radius * 0.7f, length - dome * 0.3f},
                {0, length}},
               color, Sides);
    for (float share : {0.22f, 0.78f}) {
        const float z = rear + length * share;
        tank.Cylinder({0, length * share - 0.16f, 0}, radius + 0.015f, 0.32f, hoops, Sides);
        // The upper corners of each support lie 0.8 of the radius out and about 0.6 below the
        // axis, which is just on the tank's round.
        trim.Box({0, deck + radius * 0.2f, z}, {radius * 1.6f, radius * 0.4f, 0.26f}, Slate);
        trim.Cylinder({0, axis + radius - 0.05f, z}, 0.26f, 0.18f, Steel, 10, 0.03f);
    }
    ShapeEmblems(m, {radius + 0.02f, axis, rear + length / 2}, radius * 0.48f, pictogram);
}

void ShapeLadder(const Shaper& trim, float z, float from, float to) {
    constexpr float HalfWidth = 0.2f, RungSpacing = 0.3f;
    for (const Shaper& side : trim.BothSides())
        side.Tube({{HalfWidth, from, z}, {HalfWidth, to, z}, {HalfWidth, to, z + 0.5f}}, 0.025f, Slate, 4);
    // From 1.14 to 3.12 this gives six rungs, the first at 1.44 and the last at 2.94.
    for (float y = from + RungSpacing; y < to; y += RungSpacing)
        trim.Box({0, y, z}, {2 * HalfWidth, 0.03f, 0.03f}, Slate);
}

}  // namespace

VehicleModel BuildTanker(Node& node) {
    // The rear axles are 1.1 apart, which leaves 0.14 between wheels 0.96 across.
    const Chassis chassis{7.4f, 2.3f, 3.25f, 0.48f, {-2.7f, -1.6f, 2.65f}};
    return AssembleVehicle(node, "Tanker", chassis, [&](const Shaper& m) {
        ShapeTruck(m, chassis, Teal, 1.7f, 2.7f);
        ShapeTank(m, chassis, 0.98f, White, Orange, FuelPump);
        ShapeLadder(m.With(Finish::Glossy), chassis.Rear() + 0.04f, DeckOf(chassis), 3.12f);
    });
}

VehicleModel BuildFillerTruck(Node& node) {
    const Chassis chassis{5, 1.9f, 2.5f, 0.37f, {-1.5f, 1.6f}};
    // The body is made once for each name, so the two trucks must not share one.
    return AssembleVehicle(node, "Filler truck", chassis, [&](const Shaper& m) {
        ShapeTruck(m, chassis, Blue, 1.3f, 2.1f);
        ShapeTank(m, chassis, 0.72f, Sky, White, Sponge);
    });
}

}  // namespace content
