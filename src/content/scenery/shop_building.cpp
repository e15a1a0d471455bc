/*
 * Builds the shop: walls, floor, roof, glass front, door, posters and lights. x runs across the
 * shop with 0 in the middle, the inside of the front wall is at z = 0 and the depth grows towards
 * +z. BuildShopBuilding turns the Shape functions into separate models and groups the renderers of
 * walls, floors and ceilings. The movable wall has its own node at ShopBaseDepth, while floor,
 * side walls and roof span the full depth from the start.
 */
#include "content/scenery/shop_building.h"

#include "content/layers.h"
#include "content/models/motifs.h"
#include "content/scenery/skins.h"
#include "content/scenery/sun_follower.h"

namespace content {

using namespace palette;
using namespace site;

namespace {

constexpr float Thickness = 0.2f;
constexpr float Outer = ShopHalfWidth + Thickness;
// Two thicknesses, because the back of a movable wall at ShopFullDepth would be 0.2 behind it. The
// rear face lies another 0.2 further, so the two don't coincide.
constexpr float Rear = ShopFullDepth + 2 * Thickness;
constexpr float Awning = 1.5f;
constexpr float Eaves = 0.3f;
constexpr float StripeHeight = 0.12f;
constexpr float TrimHeight = 0.72f;

/// The glass runs between two piers, above a plinth and below a lintel.
constexpr float GlassEnd = 5.3f;
constexpr float Sill = 0.45f;
constexpr float Lintel = 2.7f;
constexpr float DoorLeft = DoorX - DoorWidth / 2;
constexpr float DoorRight = DoorX + DoorWidth / 2;

constexpr Color Frames = Mix(Ink, Slate, 0.6f);

// The board is 0.4 deep around this centre, so its front is at z = -1.6, 0.1 ahead of the awning's
// edge.
const Vec3 SignCenter{0, 4.25f, -Awning + 0.1f};
const Vec2 SignSize{7.4f, 1.5f};

/// The metres that one copy of a skin's picture covers.
const Vec2 InsideTile{0.75f, ShopHeight};
const Vec2 OutsideTile{1.5f, 1.5f};
const Vec2 FloorTile{1.2f, 1.2f};

Shaper Skinned(const Shaper& m, ShopSurface surface) {
    return m.With(ShopSkin(surface, 0).material);
}

/// A rectangle in x and y that faces -z, with a picture repeated over it.
void ShapeTiled(const Shaper& m, Vec2 from, Vec2 to, Vec2 tile) {
    // Picture coordinates come from the position, not from the rectangle's corner, so the pieces
    // of one wall continue the same pattern. A width of 3 with tiles of 0.75 repeats the picture
    // four times.
    std::vector<Shaper::Corner> corners;
    for (Vec2 point : {from, Vec2(from.x, to.y), to, Vec2(to.x, from.y)})
        corners.push_back({Vec3(point, 0), engine::colors::White, Vec2(point.x, -point.y) / tile});
    m.Face(corners);
}

/// A solid piece of wall whose inside lies in the x-y plane and faces -z.
void ShapeWall(const Shaper& m, Vec2 from, Vec2 to) {
    // The mirror in z turns the outer face towards +z, at the far side of the thickness. Just the
    // two large faces are drawn, not the narrow edges.
    ShapeTiled(Skinned(m, ShopSurface::Exterior).At({0, 0, Thickness}).Scaled({1, 1, -1}), from, to,
               OutsideTile);
    ShapeTiled(Skinned(m, ShopSurface::Wall), from, to, InsideTile);
    m.Collider({(from + to) / 2.f, Thickness / 2}, {to - from, Thickness});
}

/// As seen from inside, with x = 0 at the shop's front and rising towards the back.
std::array<Shaper, 2> SideWalls(const Shaper& m) {
    // A turn of -90 degrees sends -z to +x, into the room, and local x to +z, towards the back.
    // The opposite turn on the other side also faces inwards but sends x to the front, so x is
    // mirrored there.
    return {m.At({-ShopHalfWidth, 0, 0}, {0, -90, 0}),
            m.At({ShopHalfWidth, 0, 0}, {0, 90, 0}).Scaled({-1, 1, 1})};
}

void ShapeSideWalls(const Shaper& m) {
    // Starts at -Thickness to cover the end of the front wall, which lies between z = -0.2 and 0.
    for (const Shaper& wall : SideWalls(m)) ShapeWall(wall, {-Thickness, 0}, {Rear, ShopHeight});
}

void ShapeFrontWall(const Shaper& m) {
    // Mirrored in z so that the inside faces into the room and the thickness goes outwards. The
    // wall is made of pieces because each brings a solid collider, and the doorway must stay free.
    const Shaper wall = m.Scaled({1, 1, -1});
    for (const Shaper& side : wall.BothSides()) ShapeWall(side, {GlassEnd, 0}, {Outer, ShopHeight});
    ShapeWall(wall, {-GlassEnd, Lintel}, {GlassEnd, ShopHeight});
    ShapeWall(wall, {-GlassEnd, 0}, {DoorLeft, Sill});
    ShapeWall(wall, {DoorRight, 0}, {GlassEnd, Sill});
}

void ShapeRearWall(const Shaper& m) {
    // Turned round to face +z. Unlike ShapeWall this gives no inner face and no collider.
    ShapeTiled(Skinned(m, ShopSurface::Exterior).At({0, 0, Rear}, {0, 180, 0}), {-Outer, 0},
               {Outer, ShopHeight}, OutsideTile);
}

void ShapePane(const Shaper& m, float from, float to, float bottom) {
    const Color tint = Lighter(Sky, 0.2f), streak = engine::colors::White.WithAlpha(0.13f);
    const Shaper glass = m.With(Finish::Glass).At({(from + to) / 2, (bottom + Lintel) / 2, 0});
    glass.Panel({}, {to - from, Lintel - bottom}, {tint.WithAlpha(0.12f), tint.WithAlpha(0.34f)});
    for (const Shaper& face : {glass, glass.Scaled({1, 1, -1})}) {
        face.Flat({0, 0.35f, -Coat}, {{-0.4f, -0.3f}, {-0.24f, -0.3f}, {0.3f, 0.5f}, {0.14f, 0.5f}}, streak);
        face.Flat({0, 0.35f, -Coat}, {{-0.1f, -0.22f}, {-0.05f, -0.22f}, {0.33f, 0.34f}, {0.28f, 0.34f}},
                  streak);
    }
}

void ShapeWindows(const Shaper& m, float from, float to, int panes) {
    const float width = (to - from) / panes;
    // One post more than panes. The first and last are 0.24 deep and so cover the edge of the 0.2
    // thick wall; with a single pane both posts are such ends.
    for (int i = 0; i <= panes; ++i)
        m.Box({from + i * width, (Sill + Lintel) / 2, 0},
              {0.06f, Lintel - Sill, i % panes == 0 ? 0.24f : 0.07f}, Frames);
    for (int i = 0; i < panes; ++i) ShapePane(m, from + i * width, from + (i + 1) * width, Sill);
    m.Block({from, Sill - 0.02f, -0.16f}, {to, Sill + 0.04f, 0.16f}, Frames);
    // Blocks the full height of the wall, not just the glass.
    m.Collider({(from + to) / 2, ShopHeight / 2, 0}, {to - from, ShopHeight, Thickness});
}

/// The two leaves of the sliding door stand open. They reach past the posts into the doorway, so they and the
/// posts keep people at a distance as the walls do; the eye would otherwise pass right by a leaf's edge.
void ShapeDoor(const Shaper& m) {
    constexpr float Leaf = 1.05f;
    constexpr Vec3 PostSize{0.14f, Lintel, 0.28f};
    constexpr Vec3 LeafSize{Leaf + 0.06f, 2.5f, 0.04f};
    for (const Shaper& side : m.At({DoorX, 0, 0}).BothSides()) {
        side.Box({DoorWidth / 2, Lintel / 2, 0}, PostSize, Frames);
        side.Collider({DoorWidth / 2, Lintel / 2, 0}, PostSize);
        // The leaf begins 0.16 inside the doorway and runs outwards past the post. At z = -0.19
        // and 0.04 thick it clears the post, whose front is at -0.14, by 0.03.
        const Shaper leaf = side.At({DoorWidth / 2 - 0.16f, 0, -0.19f});
        for (float x : {0.f, Leaf}) leaf.Box({x, 1.25f, 0}, {0.06f, 2.5f, 0.04f}, Steel);
        leaf.Box({Leaf / 2, 0.07f, 0}, {Leaf, 0.14f, 0.04f}, Steel);
        leaf.Box({Leaf / 2, 1.15f, 0}, {Leaf, 0.1f, 0.01f}, Orange);
        leaf.Collider({Leaf / 2, LeafSize.y / 2, 0}, LeafSize);
    }
    m.Box({DoorX, Lintel - 0.1f, -0.06f}, {DoorWidth + 2 * Leaf, 0.24f, 0.4f}, Steel, 0.03f);
    // On the ground -z points up, so the layers of the mat step by one Coat to lie above each
    // other.
    const Shaper mat = m.OnGround({DoorX, 0.008f, -0.75f});
    mat.Panel({}, {DoorWidth - 0.2f, 1.1f}, Ink, 0.1f);
    mat.Panel({0, 0, -Coat}, {DoorWidth - 0.36f, 0.94f}, Darker(Teal, 0.25f), 0.06f);
    ShapeLogo(mat, {0, 0, -2 * Coat}, 0.3f);
}

void ShapeGlassFront(const Shaper& m) {
    // The middle of the front wall's thickness, so that posts and lintel jut out equally on both
    // sides.
    const Shaper front = m.At({0, 0, -Thickness / 2});
    ShapeWindows(front, -GlassEnd, DoorLeft, 4);
    ShapeWindows(front, DoorRight, GlassEnd, 1);
    front.Box({0, Lintel, 0}, {2 * GlassEnd, 0.08f, 0.24f}, Frames);
    ShapeDoor(front);
}

void ShapeFloor(const Shaper& m) {
    ShapeTiled(Skinned(m, ShopSurface::Floor).OnGround(), {-Outer, -Thickness}, {Outer, Rear}, FloorTile);
}

Contour RoofContour() {
    Contour contour = RoundedRect({2 * (Outer + Eaves), Rear + Awning + Eaves}, 0.45f);
    // Shifts the centred outline so that it runs from -Awning in front to Rear + Eaves behind.
    for (Vec2& point : contour) point.y += (Rear + Eaves - Awning) / 2;
    return contour;
}

void ShapeCeiling(const Shaper& m) {
    // The mirror in y turns the face downwards and also negates the height, hence -ShopHeight.
    m.Scaled({1, -1, 1}).OnGround({0, -ShopHeight, 0}).Flat({}, RoofContour(), White);
    // This band runs from 0.12 to 0.72 above the ceiling, between the orange stripe and the white
    // cap of ShapeRoofDetails. The three heights must change together.
    Skinned(m, ShopSurface::Trim)
        .Prism({0, ShopHeight + StripeHeight, 0}, RoofContour(), TrimHeight - StripeHeight,
               engine::colors::White);
}

void ShapeRoofDetails(const Shaper& m) {
    const Shaper lit = m.With(Finish::Backlit);
    lit.Prism({0, ShopHeight, 0}, RoofContour(), StripeHeight, Orange);
    m.Prism({0, ShopHeight + TrimHeight, 0}, RoofContour(), 0.1f, White, 0.03f);
    // The sign is stacked by depth from its centre: the board's front at -0.2, this screen's at
    // -0.25, the logo at -0.26 and the name plate at -0.27. A layer moved behind the one before it
    // would vanish.
    lit.Extrude(SignCenter + Vec3(0, 0, -0.2f), RoundedRect(SignSize - 0.22f, 0.3f), 0.1f, ScreenColor);
    ShapeLogo(lit, SignCenter + Vec3(-2.85f, 0, -0.26f), 0.5f);
    for (float z : {6.f, 11.f}) m.Box({z - 8, 4.2f, z}, {1.8f, 0.9f, 1.2f}, Grounded(Steel), 0.06f);
}

void ShapeWallPosters(const Shaper& m) {
    struct Poster {
        Color color;
        char32_t pictogram;
    };
    constexpr Poster Posters[] = {{Blue, emoji::IceCream},   {Green, emoji::Apple},
                                  {Orange, emoji::Coffee},   {Red, emoji::Drink},
                                  {Purple, emoji::Doughnut}, {Yellow, emoji::Sandwich}};
    constexpr float Spacing = SectionDepth;
    for (int i = 0; i < 6; ++i) {
        // Half a section off the movable wall's positions: i = 1 is half a section in front of
        // ShopBaseDepth, and i = 2 is half a section behind it, hidden while the wall stands
        // there.
        const float z = ShopBaseDepth + (i - 1.5f) * Spacing;
        for (int side = 0; side < 2; ++side) {
            // Shifts the second side by half the list, so facing posters differ: for i = 0 blue
            // hangs opposite red.
            const Poster& poster = Posters[(i + 3 * side) % 6];
            const float x = (side ? 1 : -1) * (ShopHalfWidth - Coat);
            ShapePoster(m.At({x, 2.3f, z}, {0, side ? 90.f : -90.f, 0}), {}, {1.3f, 0.8f}, poster.color,
                        poster.pictogram);
        }
    }
    for (float side : {-1.f, 1.f}) {
        const Shaper outside =
            m.With(Finish::Backlit).At({side * (Outer + Coat), 1.75f, 1.9f}, {0, -90 * side, 0});
        ShapePoster(outside, {}, {2.2f, 1.4f}, side < 0 ? Red : Orange,
                    side < 0 ? emoji::Drink : emoji::Croissant);
    }
}

void ShapeCeilingJoints(const Shaper& m) {
    const Shaper ceiling = m.Scaled({1, -1, 1}).OnGround({0, Coat - ShopHeight, 0});
    const Color joint = Darker(White, 0.13f);
    for (float x = -4.75f; x < 5; x += 1.9f)
        ceiling.Panel({x, ShopFullDepth / 2, 0}, {0.03f, ShopFullDepth}, joint);
    // Measured from the back, the joints lie at a quarter and three quarters of a section, with
    // the row of lights midway between them.
    for (float z = ShopFullDepth - SectionDepth / 4; z > 0; z -= SectionDepth / 2)
        ceiling.Panel({0, z, 0}, {2 * ShopHalfWidth, 0.03f}, joint);
}

/// One row of lights across the shop for each section, and two for the first room.
void BuildCeilingLights(Node& node, SunFollower& lighting) {
    std::vector<Vec3> places;
    // Counts forward from the middle of the last section, so the rows stay centred in their
    // sections if the full depth grows by whole ones.
    for (float z = ShopFullDepth - SectionDepth / 2; z > ShopBaseDepth; z -= SectionDepth) {
        for (float x : {-3.8f, 0.f, 3.8f}) places.emplace_back(x, ShopHeight, z);
    }
    for (float z : {1.9f, 5.1f}) {
        for (float x : {-3.8f, 0.f, 3.8f}) places.emplace_back(x, ShopHeight, z);
    }
    // A place gets two lights at the same spot: a plain one and one registered with the
    // SunFollower.
    for (const Vec3& place : places) {
        const Vec3 bulb = place - Vec3(0, 0.2f, 0);
        AddLight(node, bulb, Color::Rgb(0xFFF4E2), 0.28f, 6.5f);
        // Makes up for the daylight that no longer comes in.
        lighting.AddLamp(node, bulb, Color::Rgb(0xFFF6E8), 0.33f, 7);
    }
    AddModel(node, [&](const Shaper& m) {
        for (const Vec3& place : places) {
            m.Box(place, {1.5f, 0.08f, 0.5f}, Steel);
            m.With(Finish::Unlit)
                .At(place, {-90, 0, 0})
                .Panel({0, 0, -0.045f}, {1.42f, 0.42f}, engine::colors::White);
        }
        ShapeCeilingJoints(m);
        for (float x = -4.8f; x < 5; x += 2.4f)
            ShapeDisc(m.With(Finish::Unlit).At({x, ShopHeight - Coat, -0.9f}, {-90, 0, 0}), {}, 0.13f,
                      Lighter(Yellow, 0.8f));
    });
}

}  // namespace

engine::MeshRenderer& BuildMovableWall(Node& node) {
    node.SetLayer(layer::Wall);
    AddModel(node.AddChild("Mural"), "Mural", [](const Shaper& m) {
        const Shaper band = m.At({0, 2.48f, -Coat});
        band.Panel({}, {5.2f, 0.66f}, Teal, 0.33f);
        ShapeLogo(band, {-2.26f, 0, -Coat}, 0.26f);
        band.Text({0.2f, 0, -Coat}, 0.36f, "FORECOURT", White);
        for (const Shaper& side : band.BothSides()) side.Panel({4.3f, 0, 0}, {3, 0.1f}, Orange, 0.05f);
    });
    // Returns the renderer of the wall alone. The mural is a child, so it moves with the wall but
    // stays out of the shop's list of walls.
    return AddModel(node, "MovableWall",
                    [](const Shaper& m) { ShapeWall(m, {-ShopHalfWidth, 0}, {ShopHalfWidth, ShopHeight}); });
}

ShopBuilding BuildShopBuilding(Node& node, SunFollower& lighting) {
    const auto part = [&node](const char* name, int partLayer,
                              const ShapeFunction& shape) -> engine::MeshRenderer& {
        return AddModel(AddChildOnLayer(node, name, partLayer), shape);
    };
    ShopBuilding shop;
    // Must be set before the next line, which builds the wall on this node.
    shop.movableWall = node.AddChild("MovableWall", {0, 0, ShopBaseDepth});
    shop.walls = {BuildMovableWall(*shop.movableWall), part("SideWalls", layer::Wall, ShapeSideWalls),
                  part("FrontWall", layer::Default, ShapeFrontWall)};
    shop.floors = {part("Floor", layer::Floor, ShapeFloor)};
    shop.ceilings = {part("Ceiling", layer::Default, ShapeCeiling)};
    shop.exteriorWall = part("RearWall", layer::Default, ShapeRearWall);
    shop.billboard = part("NameBoard", layer::Default, [](const Shaper& m) {
        Skinned(m, ShopSurface::Exterior)
            .Extrude(SignCenter, RoundedRect(SignSize, 0.4f), 0.4f, engine::colors::White, 0.04f);
    });
    part("GlassFront", layer::Default, ShapeGlassFront);
    part("RoofDetails", layer::Default, ShapeRoofDetails);
    part("Posters", layer::Default, ShapeWallPosters);
    BuildCeilingLights(node.AddChild("CeilingLights"), lighting);

    shop.name = AddPlate(node, "Name", SignCenter + Vec3(0.6f, 0, -0.27f), {5.5f, 1.05f});
    shop.baseWallPosition = node.AddChild("BaseWallPosition", {0, 0, ShopBaseDepth});
    shop.nextWallPosition = node.AddChild("NextWallPosition", {0, 0, ShopBaseDepth + SectionDepth});
    shop.doorPoint = node.AddChild("DoorPoint", DoorPoint);
    return shop;
}

}  // namespace content
