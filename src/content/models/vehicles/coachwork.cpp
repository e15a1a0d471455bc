/*
 * Turns the measurements of a Chassis and a Cabin into the parts that vehicles share.
 * AssembleVehicle sets up the node and runs the caller's shape function for the body, then adds
 * the underbody, shadow, wheels and the lookout area in front. The other public functions draw
 * single parts and are meant to be called from such a shape function. Walls, glass and pillars are
 * all computed from one Walls object, so the windows stay on the leaning walls when the
 * measurements change.
 */
#include "content/models/vehicles/coachwork.h"

#include <algorithm>
#include <cmath>

#include "content/layers.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace palette;

constexpr Color Rubber = Darker(Ink, 0.25f);
constexpr Paint Glazing{Darker(Blue, 0.68f), Mix(Sky, Slate, 0.3f)};
constexpr float HullBevel = 0.07f;
// Added to the wheel's radius wherever room for a wheel is needed: the arch, the underbody's top
// and the check for door seams.
constexpr float ArchGap = 0.055f;
/// Of a wheel of radius 1.
constexpr float TyreHalfWidth = 0.36f;
/// Keeps what lies on a panel clear of it.
constexpr float Lift = 0.005f;

/// The cabin's walls, which lean inwards from the belt to the eaves.
struct Walls {
    static constexpr float Corner = 0.11f;
    static constexpr float RoofCurve = 0.07f;
    static constexpr float Lean = 0.2f;

    float Eaves() const { return cabin.roof - RoofCurve; }
    // 0 at the belt and 1 at the eaves, so the roof must be more than RoofCurve above the belt. It
    // is not clamped: just below the belt it turns slightly negative, and the walls carry on along
    // the same slope.
    float Share(float y) const { return (y - cabin.belt) / (Eaves() - cabin.belt); }
    // The cabin starts inside the hull's bevel, then leans in by 0.2 for each metre of height.
    // With a half width of 0.88, a belt at 0.96 and eaves at 1.41, it goes from 0.81 to 0.72.
    float Side(float y) const { return halfWidth - HullBevel - Lean * (y - cabin.belt); }
    float Front(float y) const { return glm::mix(cabin.frontBase, cabin.frontTop, Share(y)); }
    float Rear(float y) const { return glm::mix(cabin.rearBase, cabin.rearTop, Share(y)); }

    /// The outline at height `y`, shrunk by `inset` and raised by `rise`.
    std::vector<Vec3> Ring(float y, float inset = 0, float rise = 0) const {
        std::vector<Vec3> ring;
        // The rectangle is centred on zero, so it is moved to the middle between front and rear.
        // At the saloon's eaves these are 0.35 and -1, which makes a ring 1.35 long around z
        // -0.325.
        for (Vec2 point : RoundedRect(Vec2(2 * Side(y), Front(y) - Rear(y)) - 2 * inset, Corner, 2))
            ring.emplace_back(point.x, y + rise, point.y + (Front(y) + Rear(y)) / 2);
        return ring;
    }

    // Held by reference, so a Walls must not outlive the Cabin it was made from.
    const Cabin& cabin;
    float halfWidth;
};

/// A window whose outline `place` takes from a drawing with height as y onto a wall that faces `outward`.
template <class Place>
void ShapeWindow(const Shaper& trim, const Contour& outline, Vec3 outward, Place place) {
    std::vector<Shaper::Corner> corners;
    for (Vec2 point : Rounded(outline, 0.06f, 2)) {
        // The shade runs from the first point's height to the last one's, so an outline must begin
        // on its lower edge and end on its upper edge.
        const float height = engine::InverseLerp(outline.front().y, outline.back().y, point.y);
        corners.push_back({place(point) + outward * Lift, Mix(Glazing.bottom, Glazing.top, height)});
    }
    // The first two edges tell which way the outline turns once it is on the wall. The windscreen
    // already faces outwards, but the same drawing on the rear wall faces into the cabin, so its
    // corners are reversed. The first three points must not lie on one line.
    const Vec3 facing =
        glm::cross(place(outline[1]) - place(outline[0]), place(outline[2]) - place(outline[1]));
    if (glm::dot(facing, outward) < 0) std::reverse(corners.begin(), corners.end());
    trim.Face(corners);
}

void ShapeWindows(const Shaper& trim, const Walls& walls) {
    constexpr float HalfPillar = 0.04f;
    const Cabin& cabin = walls.cabin;
    const float low = cabin.belt + 0.04f, high = walls.Eaves() - 0.03f;
    // The glass stops where the rounded corners of the walls begin, since a flat pane would cut
    // through the curve.
    const float lowEdge = walls.Side(low) - Walls::Corner, highEdge = walls.Side(high) - Walls::Corner;
    const Contour screen{{-lowEdge, low}, {lowEdge, low}, {highEdge, high}, {-highEdge, high}};
    ShapeWindow(trim, screen, {0, 1, 1}, [&](Vec2 p) { return Vec3(p, walls.Front(p.y)); });
    ShapeWindow(trim, screen, {0, 0.2f, -1}, [&](Vec2 p) { return Vec3(p, walls.Rear(p.y)); });

    const std::size_t count = cabin.pillars.size();
    // Pillars, sorted from rear to front, split a side into one more window than there are
    // pillars. Window 0 starts at the rear wall and the last ends at the windscreen. A pillar at
    // -0.25 leaves a gap from -0.29 to -0.21. A panelled cabin skips window 0.
    for (std::size_t i = cabin.panelled ? 1 : 0; i <= count; ++i) {
        const auto rear = [&](float y) {
            return i == 0 ? walls.Rear(y) + Walls::Corner + HalfPillar : cabin.pillars[i - 1] + HalfPillar;
        };
        const auto front = [&](float y) {
            return i == count ? walls.Front(y) - Walls::Corner : cabin.pillars[i] - HalfPillar;
        };
        for (const Shaper& side : trim.BothSides()) {
            ShapeWindow(side, {{rear(low), low}, {front(low), low}, {front(high), high}, {rear(high), high}},
                        engine::axis::Right, [&](Vec2 p) { return Vec3(walls.Side(p.y), p.y, p.x); });
        }
    }
}

/// The seam and handle at a door's rear edge.
void ShapeDoorEdge(const Shaper& paint, const Shaper& trim, const Chassis& chassis, float z, float belt) {
    // A seam this close to an axle would run across the wheel arch, so it is left out, though the
    // handle stays. With a wheel radius of 0.33 the limit is 0.455; the saloon's seam is 1 m from
    // the nearest axle and is drawn.
    const bool overWheel = std::any_of(chassis.axles.begin(), chassis.axles.end(), [&](float axle) {
        return std::abs(axle - z) < chassis.wheelRadius + ArchGap + HullBevel;
    });
    const float top = belt - HullBevel, bottom = chassis.Sill() + HullBevel;
    if (!overWheel) {
        OnFlank(paint, chassis.Side() + Lift / 2)
            .Panel({z, (top + bottom) / 2, 0}, {0.014f, top - bottom}, Darker(White, 0.45f));
    }
    trim.Box({chassis.Side(), belt - 0.14f, z + 0.17f}, {0.04f, 0.035f, 0.16f}, White);
}

/// Bumper, plate and lamps on the end that faces +z.
void ShapeEnd(const Shaper& trim, const Chassis& chassis, float lampHeight, Color lamp) {
    const float end = chassis.Front(), bumper = chassis.Sill() + 0.09f;
    trim.Box({0, bumper, end - 0.1f}, {chassis.width + 0.03f, 0.22f, 0.34f}, Lighter(Ink, 0.08f), 0.07f);
    // Panels face -z, so the plate is turned to face out of the end. Its depth matches the bumper,
    // which sticks out 0.07, and in the turned space the negative offset of the characters also
    // points outwards.
    const Shaper plate = trim.At({0, bumper + 0.01f, end + 0.07f + Lift}, {0, 180, 0});
    plate.Panel({}, {0.42f, 0.11f}, White);
    for (float x : {-0.11f, 0.f, 0.11f}) plate.Panel({x, 0, -Lift / 2}, {0.08f, 0.05f}, Slate);

    for (const Shaper& side : trim.With(Finish::Backlit).BothSides()) {
        side.Box({chassis.Side() - 0.31f, lampHeight, end - 0.02f}, {0.3f, 0.15f, 0.1f}, lamp, 0.035f);
        side.Box({chassis.Side() - 0.13f, lampHeight, end - 0.03f}, {0.08f, 0.1f, 0.08f}, Orange);
    }
}

}  // namespace

VehicleModel AssembleVehicle(Node& node, const std::string& name, const Chassis& chassis,
                             const ShapeFunction& shape) {
    node.SetLayer(layer::Vehicle);
    node.Add<engine::BoxCollider>(Vec3(chassis.width, chassis.height, chassis.length),
                                  Vec3(0, chassis.height / 2, 0));
    VehicleModel vehicle;
    vehicle.body = AddModel(node, name, [&](const Shaper& m) {
        shape(m);
        // The arches are cut through the whole width of the hull, and this dark block stops the
        // view through them. Its top, 2 * 0.33 + 0.055 = 0.715 for the saloon, is just above the
        // arch's highest edge.
        m.With(Finish::Glossy)
            .Block({0.25f - chassis.Side(), chassis.Sill() - 0.03f, chassis.Rear() + 0.15f},
                   {chassis.Side() - 0.25f, 2 * chassis.wheelRadius + ArchGap, chassis.Front() - 0.3f},
                   Rubber);
        m.Shadow({}, {chassis.width, chassis.length}, 0.35f, 0.5f);
    });

    const float radius = vehicle.wheelRadius = chassis.wheelRadius;
    // Puts the tyre's outer side 0.015 beyond the flank, whatever the wheel's size.
    const float track = chassis.Side() + 0.015f - radius * TyreHalfWidth;
    for (float axle : chassis.axles) {
        for (float x : {-track, track}) {
            Node& wheel = node.AddChild("Wheel", {x, radius, axle});
            // The wheel is drawn with radius 1 and sized by its node, so the one model named
            // "Wheel" fits all vehicles.
            wheel.SetLocalScale(Vec3(radius));
            AddModel(wheel, "Wheel", ShapeWheel);
            vehicle.wheels.emplace_back(wheel);
        }
    }
    vehicle.lookoutSize = {1.4f, 1, 1.6f};
    // The node marks the middle of the box, so half its length is added to make it begin 0.1 ahead
    // of the front. The size must be set first.
    vehicle.lookout = node.AddChild("Lookout", {0, 0.7f, chassis.Front() + 0.1f + vehicle.lookoutSize.z / 2});
    return vehicle;
}

void ShapeHull(const Shaper& paint, const Chassis& chassis, const Contour& topLine) {
    constexpr int ArchSteps = 6;
    const float sill = chassis.Sill(), radius = chassis.wheelRadius + ArchGap;
    const float front = topLine.front().x, rear = topLine.back().x;
    // The outline is one loop: along the top to the rear, down to the sill, then forwards
    // underneath with a detour over each wheel. The axles must therefore be sorted from rear to
    // front, or the loop would cross itself.
    Contour outline = topLine;
    outline.emplace_back(rear, sill);
    for (float axle : chassis.axles) {
        // An axle beyond the ends of this hull gets no arch.
        if (axle < rear || axle > front) continue;
        outline.emplace_back(axle - radius, sill);
        for (int step = 1; step <= ArchSteps; ++step) {
            // Half steps give 15, 45 and so on up to 165 degrees, from the rear over the top to
            // the front. The sill points on either side close the arch.
            const float angle = engine::Pi * (step - 0.5f) / ArchSteps;
            outline.push_back(Vec2(axle, chassis.wheelRadius) +
                              radius * Vec2(-std::cos(angle), std::sin(angle)));
        }
        outline.emplace_back(axle + radius, sill);
    }
    outline.emplace_back(front, sill);
    OnFlank(paint, 0).Extrude({}, outline, chassis.width, Grounded(engine::colors::White, 0.16f), HullBevel);
}

void ShapeCabin(const Shaper& paint, const Shaper& trim, const Chassis& chassis, const Cabin& cabin) {
    const Walls walls{cabin, chassis.Side()};
    const float eaves = walls.Eaves();
    // The lowest ring is sunk 0.02 into the hull to hide the joint. The last two stay at the
    // eaves' outline and only shrink and rise, which rounds the roof off at exactly cabin.roof.
    paint.Loft(
        {walls.Ring(cabin.belt - 0.02f), walls.Ring(eaves),
         walls.Ring(eaves, 0.06f, Walls::RoofCurve * 0.65f), walls.Ring(eaves, 0.2f, Walls::RoofCurve)},
        engine::colors::White);
    ShapeWindows(trim, walls);

    for (int i = 0; i < 2; ++i) {
        // The same index picks the same side for paint and trim, so a mirror, seam and handle
        // belong together.
        const Shaper paintSide = paint.BothSides()[i], trimSide = trim.BothSides()[i];
        paintSide.Box({chassis.Side() + 0.02f, cabin.belt + 0.07f, cabin.frontBase - 0.3f},
                      {0.2f, 0.12f, 0.08f}, engine::colors::White, 0.03f);
        ShapeDoorEdge(paintSide, trimSide, chassis, cabin.pillars.back(), cabin.belt);
    }
}

void ShapeNose(const Shaper& trim, const Chassis& chassis, float lampHeight) {
    ShapeEnd(trim, chassis, lampHeight, Lighter(Yellow, 0.8f));
    const Shaper front = trim.At({0, lampHeight, chassis.Front() + Lift}, {0, 180, 0});
    const float width = chassis.width - 1;
    front.Panel({}, {width, 0.16f}, Rubber, 0.04f);
    for (float y : {-0.03f, 0.03f}) front.Panel({0, y, -Lift}, {width - 0.08f, 0.016f}, Steel);
}

void ShapeTail(const Shaper& trim, const Chassis& chassis, float lampHeight) {
    // ShapeEnd draws at Front() and the half turn brings it to the rear, which relies on the
    // chassis being centred on its origin.
    ShapeEnd(trim.At({}, {0, 180, 0}), chassis, lampHeight, Darker(Red, 0.12f));
}

void ShapeWheel(const Shaper& m) {
    constexpr int Sides = 14, Spokes = 5;
    constexpr float Half = TyreHalfWidth;
    // A lathe turns around y, so the tyre is tipped over to put its axle along x. The profile
    // begins and ends at radius 0, which closes both sides.
    m.At({}, {0, 0, 90})
        .Lathe({},
               {{0, -Half}, {0.86f, -Half}, {1, 0.14f - Half}, {1, Half - 0.14f}, {0.86f, Half}, {0, Half}},
               Rubber, Sides);
    for (const Shaper& side : m.BothSides()) {
        const Shaper rim = OnFlank(side, Half + 0.015f);
        rim.Flat({}, Ellipse(Vec2(0.62f), Sides), Lighter(Steel, 0.4f));
        // The dark wedges, 72 degrees apart, are the openings; what stays light between them reads
        // as the spokes.
        for (int i = 0; i < Spokes; ++i) {
            rim.At({0, 0, -0.015f}, {0, 0, 360.f * i / Spokes})
                .Flat({}, {{0, 0.2f}, {0.17f, 0.49f}, {-0.17f, 0.49f}}, Ink);
        }
    }
}

}  // namespace content
