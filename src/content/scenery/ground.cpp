/*
 * Draws the whole ground as one model: asphalt, kerbed lawns, paving, painted markings and wear.
 * Most of it is flat shapes on shapers laid on the ground, whose own x and y are the world's x and
 * z and whose -z points up. Surfaces that overlap are kept apart by height: asphalt at zero, the
 * concrete by the pumps one Coat up, paint from two Coats, and lawns at KerbHeight with the
 * pavements just above. BuildGround sets the layer, runs the parts and adds the colliders.
 * Positions come from the site's constants, so markings follow the pumps and lanes when those
 * move.
 */
#include <algorithm>
#include <cmath>

#include "content/layers.h"
#include "content/models/motifs.h"
#include "content/scenery/parts.h"

namespace content {

using namespace palette;
using namespace site;

namespace {

// Only what is seen goes this far; the collider in BuildGround covers a much smaller area.
constexpr float WorldEdge = 260;
constexpr float RoadNorth = RoadZ + RoadHalfWidth;
constexpr float RoadSouth = RoadZ - RoadHalfWidth;
constexpr float StreetEast = SideStreetX + RoadHalfWidth;
constexpr float StreetWest = SideStreetX - RoadHalfWidth;
/// The lot's asphalt ends here and the paving round the buildings begins.
constexpr float PavingSouth = -2.6f;
constexpr float LotEdge = 18.8f;
constexpr float ShopEdge = ShopHalfWidth + 0.2f;
constexpr float KerbWidth = 0.22f;
constexpr float PavementWidth = 1.9f;

constexpr Color RoadAsphalt = Mix(Darker(Slate, 0.15f), Wood, 0.09f);
constexpr Color LotAsphalt = Mix(Slate, Cream, 0.1f);
constexpr Color Concrete = Mix(Steel, Cream, 0.35f);
constexpr Color Paving = Mix(Cream, Steel, 0.3f);
constexpr Color Grass = Mix(Green, Yellow, 0.13f);

/// The x-z rectangle between two corners, on a shaper that has been laid on the ground.
void ShapeArea(const Shaper& ground, Vec2 from, Vec2 to, Color color) {
    // Taking the absolute size lets the two corners come in either order.
    ground.Panel({(from + to) / 2.f, 0}, glm::abs(to - from), color);
}

/// Slabs of slightly different shades.
void ShapeSlabs(const Shaper& ground, Vec2 from, Vec2 to, Vec2 slab, Color color) {
    // The count is rounded and the slabs stretched to fit, so no cut slab is left at an edge. A
    // pavement strip 32 by 1.68 with slabs of 2 by 1.9 gets 16 by 1, each 2 by 1.68. A span under
    // half a slab rounds to zero and draws nothing.
    const Vec2 count = glm::round((to - from) / slab), size = (to - from) / count;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = from + size * Vec2(column, row);
            // A chequer plus a finer pattern of four steps, computed from the indices so that it
            // is the same each time. The first slab gets 0 and the one beside it 0.045 + 0.036 =
            // 0.081, the darkest there is.
            const float shade = 0.045f * ((row + column) % 2) + 0.012f * ((row * 3 + column * 7) % 4);
            ShapeArea(ground, corner, corner + size, Darker(color, shade));
        }
    }
}

/// An area whose shade drifts, and is plain `color` along its edge.
void ShapeMottled(const Shaper& ground, Vec2 from, Vec2 to, Color color) {
    constexpr int Columns = 14, Rows = 10;
    // Neighbouring cells ask for the same corner and get the same shade, so the colour runs on
    // without seams.
    const auto corner = [&](int column, int row) {
        // The remainder is zero at both ends, 0 and 14 or 0 and 10. The plain rim lets this area
        // meet the flat LotAsphalt beside it without a visible step.
        const bool onEdge = column % Columns == 0 || row % Rows == 0;
        // Runs from -0.036 to 0.036. Column 2, row 3 gives 12 + 15 + 6 = 33, a remainder of 5 and
        // so 0.024.
        const float drift = onEdge ? 0 : 0.012f * ((column * column * 3 + row * 5 + column * row) % 7 - 3);
        return Shaper::Corner{{glm::mix(from, to, Vec2(column, row) / Vec2(Columns, Rows)), 0},
                              Lighter(color, drift)};
    };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column)
            ground.Face({corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                         corner(column + 1, row)});
    }
}

void ShapeLawn(const Shaper& m, Contour edge) {
    // The order of the corners decides which way the kerb's faces look, so callers may list them
    // either way round. The outline is taken by value because it may be reversed here.
    if (SignedArea(edge) > 0) std::reverse(edge.begin(), edge.end());
    // The loop below joins points of both outlines by index, so the inset has to keep their number
    // and order.
    const Contour grass = Inset(edge, KerbWidth);
    const auto corner = [](Vec2 point, float y, Color color) {
        return Shaper::Corner{{point.x, y, point.y}, color};
    };
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const std::size_t next = (i + 1) % edge.size();
        const Color foot = Darker(Concrete, 0.2f), top = Lighter(Concrete, 0.45f);
        // First the upright outer face, darker at its foot, then the flat top from the edge in to
        // the grass.
        m.Face({corner(edge[i], 0, foot), corner(edge[next], 0, foot), corner(edge[next], KerbHeight, top),
                corner(edge[i], KerbHeight, top)});
        m.Face({corner(edge[i], KerbHeight, top), corner(edge[next], KerbHeight, top),
                corner(grass[next], KerbHeight, top), corner(grass[i], KerbHeight, top)});
    }
    m.OnGround({0, KerbHeight, 0}).Flat({}, grass, Grass);
}

void ShapeLawns(const Shaper& m) {
    const float far = WorldEdge, rear = ShopFullDepth + 0.4f, north = Lot.max.z;
    ShapeLawn(m, Rounded({{-12.6f, RoadNorth}, {24, RoadNorth}, {20, Lot.min.z}, {-12.6f, Lot.min.z}}, 1.2f));
    // One outline goes round the sides and back of the lot, with a notch for the shop between the
    // two -ShopEdge and the two ShopEdge corners. The lanes are simply the asphalt that it leaves
    // bare.
    ShapeLawn(m, {{StreetEast, -21.5f}, {-24.2f, -24.4f}, {-22.6f, -26.5f},  {-20.4f, RoadNorth},
                  {-19.4f, -27.1f},     {-LotEdge, -26},  {-LotEdge, north}, {-ShopEdge, north},
                  {-ShopEdge, rear},    {ShopEdge, rear}, {ShopEdge, north}, {LotEdge, north},
                  {LotEdge, -17.6f},    {19.8f, -18.6f},  {22.6f, -18.8f},   {30.5f, -26.6f},
                  {33, RoadNorth},      {far, RoadNorth}, {far, far},        {StreetEast, far},
                  {StreetEast, 19.5f},  {-19.8f, 9.5f},   {-19.8f, -7.5f},   {StreetEast, -17.5f}});
    ShapeLawn(m, {{-far, RoadNorth},
                  {StreetWest - 3, RoadNorth},
                  {StreetWest - 0.9f, RoadNorth + 0.9f},
                  {StreetWest, RoadNorth + 3},
                  {StreetWest, far},
                  {-far, far}});
    ShapeLawn(m, {{-far, RoadSouth}, {far, RoadSouth}, {far, -far}, {-far, -far}});
}

void ShapeAsphalt(const Shaper& ground) {
    ShapeArea(ground, {-WorldEdge, RoadSouth}, {WorldEdge, RoadNorth}, RoadAsphalt);
    // Starts 3 west of the street to fill the corner that the lawn there cuts off at the junction.
    // The areas here only touch: overlapping ones would flicker, as they share a height.
    ShapeArea(ground, {StreetWest - 3, RoadNorth}, {StreetEast, WorldEdge}, RoadAsphalt);
    ShapeArea(ground, {StreetEast, RoadNorth}, {-LotEdge, 20}, LotAsphalt);
    ShapeMottled(ground, {-LotEdge, RoadNorth}, {LotEdge, PavingSouth}, LotAsphalt);
    ShapeArea(ground, {LotEdge, RoadNorth}, {33, -17}, LotAsphalt);
}

void ShapePaving(const Shaper& m) {
    // The raised shaper lies one Coat above the grass, so what it draws rests on the lawns. Those
    // slabs start KerbWidth in from the road's edge, which leaves the kerb visible.
    const Shaper ground = m.OnGround(), raised = m.OnGround({0, KerbHeight + Coat, 0});
    ShapeArea(ground, {-LotEdge, PavingSouth}, {LotEdge, PavingSouth + KerbWidth}, Lighter(Concrete, 0.55f));
    ShapeSlabs(ground, {-ShopEdge, PavingSouth + KerbWidth}, {ShopEdge, -0.2f}, Vec2(0.72f), Paving);
    for (const Shaper& side : ground.BothSides())
        ShapeSlabs(side, {ShopEdge, PavingSouth + KerbWidth}, {LotEdge, Lot.max.z}, Vec2(2.1f), Concrete);
    // Lies over the mottled asphalt and hence needs the extra Coat; the slabs above begin where
    // that asphalt ends.
    ShapeSlabs(m.OnGround({0, Coat, 0}), {-12, -15.4f}, {9.6f, -7.4f}, {2.4f, 2}, Concrete);

    const Vec2 slab{2, PavementWidth};
    ShapeSlabs(raised, {-11.6f, RoadNorth + KerbWidth}, {20.4f, RoadNorth + PavementWidth}, slab, Paving);
    // A slanted end piece that narrows as the lawn beneath it does.
    raised.Flat({},
                {{20.4f, RoadNorth + KerbWidth},
                 {22.9f, RoadNorth + KerbWidth},
                 {21.4f, RoadNorth + PavementWidth},
                 {20.4f, RoadNorth + PavementWidth}},
                Paving);
    ShapeSlabs(raised, {-70, RoadSouth - PavementWidth}, {70, RoadSouth - KerbWidth}, slab, Paving);
    ShapeArea(raised, {BusStop.x - 2, RoadNorth + PavementWidth}, {BusStop.x + 3.8f, Lot.min.z - KerbWidth},
              Paving);
}

void ShapeArrow(const Shaper& paint, Vec2 center, float yaw) {
    const Contour arrow{{-0.14f, -1}, {0.14f, -1},    {0.14f, 0.2f}, {0.46f, 0.2f},
                        {0, 1.1f},    {-0.46f, 0.2f}, {-0.14f, 0.2f}};
    // The arrow points along +z at a yaw of 0 and along -x at -90. The sign is flipped because the
    // ground shaper's own z points down.
    paint.At({center, 0}, {0, 0, -yaw}).Flat({}, arrow, White);
}

void ShapeRoadMarkings(const Shaper& paint) {
    // Dashes of 3 with gaps of 3. The side street shares the counter, but its line begins only
    // past the junction.
    for (float along = -120; along < 120; along += 6) {
        paint.Panel({along, RoadZ, 0}, {3, 0.16f}, Yellow);
        if (along > RoadNorth + 6) paint.Panel({SideStreetX, along, 0}, {0.16f, 3}, White);
    }
    for (float z : {RoadSouth + 0.4f, RoadNorth - 0.4f})
        paint.Panel({0, z, 0}, {2 * WorldEdge, 0.12f}, White);
    // The bars of a crossing: 0.5 wide, 1 apart and long in the direction of the traffic.
    for (float z = RoadSouth + 1; z < RoadNorth - 0.7f; z += 1) paint.Panel({-3, z, 0}, {2.6f, 0.5f}, White);
}

void ShapeLotMarkings(const Shaper& paint) {
    for (const Spot& pump : Pumps) {
        // The last point of the way in is where the car stops, so the marks frame it there.
        const Vec3 car = PumpRoutes(pump).in.back();
        ShapeArrow(paint, {car.x, -17.2f}, 0);
        for (const Shaper& side : paint.At({car.x, car.z, 0}).BothSides()) {
            side.Panel({1.25f, 0, 0}, {0.09f, 5}, White);
            // Spans 0.705 to 1.295, so its outer end is flush with the outer edge of the long
            // line.
            side.Panel({1, 2.5f, 0}, {0.59f, 0.09f}, White);
        }
    }
    ShapeArrow(paint, {Wash.position.x, -17.6f}, 0);
    for (float x : {17.f, 7.5f, -2.f}) ShapeArrow(paint, {x, EntryLaneZ}, -90);
    for (float x : {8.f, -3.5f, -10.5f}) ShapeArrow(paint, {x, ExitLaneZ}, -90);
    for (float z : {-11.f, -21.f}) ShapeArrow(paint, {ExitLaneX, z}, 180);
    // Five stripes, from -3.2 to -6.8, lead away from the shop's door.
    for (float z = PavingSouth - 0.6f; z > -7.2f; z -= 0.9f)
        paint.Panel({DoorX, z, 0}, {DoorWidth, 0.45f}, White);
    for (float z = -5; z < 8; z += 2) paint.Panel({TankerStop.x - 1.7f, z, 0}, {0.12f, 1.2f}, Yellow);
}

void ShapeDeliveryPad(const Shaper& paint) {
    const Shaper pad = paint.At({DeliveryPad.x, DeliveryPad.z, 0});
    pad.Panel({}, DeliveryPadSize, Yellow, 0.3f);
    // Smaller by 0.3 in all, so a yellow frame 0.15 wide stays visible. The patch and the stencil
    // each lie one Coat higher than what is under them.
    pad.Panel({0, 0, -Coat}, DeliveryPadSize - 0.3f, LotAsphalt, 0.18f);
    // A stencil of a parcel's three faces: a picture of one would be taken for the delivery.
    const Shaper stencil = pad.At({0, 0, -2 * Coat});
    const Color faded = Mix(LotAsphalt, Yellow, 0.55f);
    stencil.Flat({}, {{0, 0.06f}, {0.6f, 0.41f}, {0, 0.76f}, {-0.6f, 0.41f}}, faded);
    for (const Shaper& side : stencil.BothSides())
        side.Flat({}, {{0.05f, -0.03f}, {0.05f, -0.73f}, {0.65f, -0.38f}, {0.65f, 0.32f}}, faded);
}

/// Drains, mended patches and oil, so that the asphalt is not one flat colour.
void ShapeWear(const Shaper& paint) {
    for (Vec2 drain : {Vec2(-7, -3.6f), Vec2(11.5f, -19), Vec2(-13, -18)}) {
        ShapeDisc(paint, {drain, 0}, 0.42f, Darker(LotAsphalt, 0.3f));
        // The slots shorten from 0.56 in the middle to 0.36 at the sides to stay within the round
        // cover.
        for (float y : {-0.2f, 0.f, 0.2f})
            paint.Panel({drain.x, drain.y + y, -Coat}, {0.56f - std::abs(y), 0.08f}, Ink);
    }
    // Each is x, z and width.
    for (const Vec3& patch : {Vec3(5.4f, -3.9f, 1.6f), Vec3(-13.4f, -6.4f, 2.2f), Vec3(2.5f, -19.6f, 2.6f),
                              Vec3(15, -4.4f, 1.9f)})
        paint.Panel({patch.x, patch.y, 0}, {patch.z, patch.z * 0.55f}, Darker(LotAsphalt, 0.07f), 0.2f);
    for (const Spot& pump : Pumps) {
        const Vec3 car = PumpRoutes(pump).in.back();
        // The shift along z depends on the car's x, so stains at pumps with different x don't line
        // up.
        paint.Flat({car.x + 0.2f, car.z + 0.15f * car.x, 0}, Ellipse({0.3f, 0.42f}, 9),
                   Darker(Concrete, 0.17f));
    }
}

}  // namespace

void BuildGround(Node& node) {
    node.SetLayer(layer::Floor);
    AddModel(node, [](const Shaper& m) {
        ShapeAsphalt(m.OnGround());
        ShapeLawns(m);
        ShapePaving(m);
        // Two Coats up, to clear the concrete by the pumps, which already lies at one.
        const Shaper paint = m.OnGround({0, 2 * Coat, 0});
        ShapeRoadMarkings(paint);
        ShapeLotMarkings(paint);
        ShapeDeliveryPad(paint);
        ShapeWear(paint);
        // Its top is at zero, level with the asphalt, and it spans -40 to 40 in x and -40 to 30 in
        // z.
        m.Collider({0, -1, -5}, {80, 2, 70});
        // Centred on the ground, so half of the height stands out and the top is level with the
        // kerb. It raises the floor only round the bus stop, between the road and the lot.
        m.Collider({BusStop.x + 1, 0, (RoadNorth + Lot.min.z) / 2},
                   {8, 2 * KerbHeight, Lot.min.z - RoadNorth});
    });
}

}  // namespace content
