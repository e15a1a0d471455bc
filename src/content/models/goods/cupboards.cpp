/*
 * Builds the cupboards that goods stand in, from a table with one design for each kind.
 * `CupboardBody` looks the design up, draws the carcass that the kinds share and then calls the
 * design's `dress` function for the sides and the decoration. `BuildCupboard` puts that body on a
 * child and adds a shelf node for each column of each board, a place for the client and a
 * footprint. Heights are from the floor and the boards run from the top down, which both the
 * shapes and the order of the shelves rely on.
 */
#include "content/models/goods/cupboards.h"

#include "base/error.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

using namespace palette;
using game::StorageType;

const Vec2 ShelfArea{0.54f, 0.38f};
// Also the width of a shelf's collider, so neighbours meet without a gap.
constexpr float ShelfPitch = 0.57f;
constexpr float HeadRoom = 0.3f;
constexpr float BoardThickness = 0.03f;
constexpr float RailHeight = 0.075f;
constexpr float Front = -0.23f;
constexpr float Back = 0.25f;
constexpr float SideThickness = 0.035f;
/// Colliders start above the floor, so that a piece that stands on it does not touch it.
constexpr float Clearance = 0.03f;

/// What one kind of cupboard is made of.
struct Design {
    StorageType type;
    int columns;
    std::vector<float> boards;  ///< Heights, from the top.
    float height;               ///< Of the back panel.
    Color frame;
    Color board;
    Color rail;
    // Called after the carcass is drawn. It has to draw the sides, which the carcass leaves out.
    void (*dress)(const Shaper&, const Design&);

    // Half the outer width, sides included: two columns give 0.57 + 0.035 = 0.605, one gives 0.32.
    float HalfWidth() const { return columns * ShelfPitch / 2 + SideThickness; }
};

// The profile has depth as its x and height as its y, and the turn by -90 degrees stands it along
// the cupboard's depth. Its middle lies half a thickness in from `HalfWidth`, so the inner face
// meets the ends of the boards.
void Sides(const Shaper& m, const Design& design, const Contour& profile, Color color) {
    for (const Shaper& side : m.BothSides()) {
        side.At({design.HalfWidth() - SideThickness / 2, 0, 0}, {0, -90, 0})
            .Faceted()
            .Extrude({}, profile, SideThickness, Grounded(color));
    }
}

Contour Upright(float height) {
    return {{Front, 0}, {Back, 0}, {Back, height}, {Front, height}};
}
// Level for 0.12 at the back, then a straight fall to `frontHeight`.
Contour Sloped(float frontHeight, float height) {
    return {{Front, 0}, {Back, 0}, {Back, height}, {Back - 0.12f, height}, {Front, frontHeight}};
}

// Sits on top of the back panel and is 0.2 high; `front` sets how far it reaches forward. The
// extra 0.004 keeps its faces off those of the sides and the back, which would flicker where they
// coincide.
void Header(const Shaper& m, const Design& design, float front, Color color, char32_t pictogram) {
    const float half = design.HalfWidth() + 0.004f, top = design.height + 0.2f;
    m.Block({-half, design.height, front}, {half, top, Back + 0.004f}, color, 0.02f);
    m.Panel({0, top - 0.1f, front - 0.002f}, {0.34f, 0.16f}, White, 0.07f);
    m.Emoji({0, top - 0.1f, front - 0.004f}, 0.13f, pictogram);
}

void DressRack(const Shaper& m, const Design& design) {
    Sides(m, design, Sloped(0.26f, design.height), Steel);
    m.Box({0, design.height + 0.04f, Back - 0.06f}, {2 * design.HalfWidth() + 0.008f, 0.09f, 0.13f},
          design.rail, 0.02f);
}

void DressFridge(const Shaper& m, const Design& design) {
    Sides(m, design, Upright(design.height), White);
    Header(m, design, Front - 0.02f, Blue, U'🥛');
    for (int slat = 0; slat < 3; ++slat)
        m.Panel({0, 0.04f + 0.035f * slat, Front + 0.018f}, {1, 0.014f}, Ink);
}

void DressFreezer(const Shaper& m, const Design& design) {
    const float half = design.HalfWidth(), rim = design.boards.back() + 0.1f;
    Sides(m, design,
          {{Front - 0.02f, 0},
           {Back, 0},
           {Back, design.height},
           {-0.05f, design.height},
           {0.05f, rim + 0.2f},
           {Front - 0.02f, rim}},
          White);
    // Stops at 0.62, just below the lowest board's rail, which ends at 0.633.
    m.Block({-half, 0.08f, Front - 0.004f}, {half, rim - 0.18f, Front + 0.03f}, Grounded(White));
    m.Panel({0, rim / 2 - 0.05f, Front - 0.006f}, {2 * half - 0.12f, 0.26f}, {Blue, Sky}, 0.05f);
    for (const float x : {-0.33f, 0.f, 0.33f})
        m.Emoji({x, rim / 2 - 0.05f, Front - 0.008f}, 0.18f, x == 0 ? U'🍦' : U'❄');
    Header(m, design, -0.07f, Sky, U'🧊');
}

void DressSunglassStand(const Shaper& m, const Design& design) {
    Sides(m, design, Sloped(0.7f, design.height), Ink);
    Header(m, design, Back - 0.14f, Yellow, U'😎');
}

void DressFruitStand(const Shaper& m, const Design& design) {
    constexpr int Stripes = 8;
    const float half = design.HalfWidth(), stripe = 2 * half / Stripes, eaves = design.height + 0.3f;
    Sides(m, design, Sloped(design.boards.back() + 0.1f, design.height), Wood);
    for (const Shaper& side : m.BothSides())
        side.Block({half - 0.04f, design.height, Back - 0.05f}, {half, eaves + 0.14f, Back}, Wood);
    for (int slat = 0; slat < 3; ++slat)
        m.Box({0, 0.12f + 0.14f * slat, Front + 0.01f}, {2 * half - 0.07f, 0.11f, 0.02f}, Wood);
    for (int i = 0; i < Stripes; ++i) {
        const float x = stripe * (i + 0.5f) - half;
        const Color cloth = i % 2 ? White : Green;
        // The tilt lowers the front edge by 0.25 * sin(17 degrees) = 0.073, which brings it down
        // to the eaves, where the upright strip of the same colour hangs.
        m.At({x, eaves + 0.075f, 0.01f}, {-17, 0, 0}).Box({}, {stripe, 0.012f, 0.5f}, cloth);
        m.Box({x, eaves - 0.035f, Front}, {stripe, 0.08f, 0.01f}, cloth);
    }
}

void DressCoffeeRobot(const Shaper& m, const Design& design) {
    const float half = design.HalfWidth(), counter = design.boards.front();
    Sides(m, design, Upright(counter), Ink);
    // The head is 0.5 high, so its underside is at 1.54 - 0.25 = 1.29 and just overlaps the top of
    // the back panel at 1.3.
    const Shaper head = m.At({0, design.height + 0.24f, 0.05f});
    head.Box({}, {0.86f, 0.5f, 0.4f}, Grounded(Red), 0.07f);
    head.Panel({0, 0.03f, -0.202f}, {0.62f, 0.3f}, Ink, 0.08f);
    head.With(Finish::Unlit)
        .Flat({0, -0.04f, -0.204f}, {{-0.09f, 0}, {-0.05f, -0.045f}, {0.05f, -0.045f}, {0.09f, 0}}, Sky);
    head.Tube({{0, 0.25f, 0}, {0, 0.36f, 0}}, 0.012f, Steel);
    head.Ball({0, 0.38f, 0}, Vec3(0.04f), Yellow, 8);
    for (const Shaper& side : head.BothSides()) {
        side.With(Finish::Unlit).Panel({0.15f, 0.07f, -0.204f}, {0.08f, 0.12f}, Sky, 0.04f);
        side.Tube({{0.42f, -0.05f, 0}, {half - 0.06f, -0.12f, 0}, {half - 0.08f, -0.3f, -0.1f}}, 0.028f,
                  Steel);
        side.Cylinder({0.2f, -0.32f, -0.08f}, 0.025f, 0.08f, Steel, 8);
    }
    m.Emoji({0, counter / 2, Front + 0.017f}, 0.36f, U'☕');
}

void DressSandwichCounter(const Shaper& m, const Design& design) {
    Sides(m, design, Sloped(design.boards.back() + 0.08f, design.height), Cream);
    Header(m, design, Back - 0.2f, Orange, U'🥪');
}

// The table is static, so the references handed out stay valid while the program runs. A type
// without an entry throws, so a new kind needs an entry here and a `dress` function.
const Design& DesignOf(StorageType type) {
    static const Design designs[] = {
        {StorageType::Shelf, 2, {1.42f, 1.03f, 0.64f, 0.25f}, 1.78f, Cream, White, Teal, DressRack},
        {StorageType::Fridge, 2, {1.42f, 1.03f, 0.64f, 0.25f}, 1.8f, Sky, White, Blue, DressFridge},
        {StorageType::Freezer, 2, {1.2f, 0.7f}, 1.56f, Lighter(Sky, 0.5f), White, Blue, DressFreezer},
        {StorageType::SunglassStand, 1, {1.3f, 0.98f, 0.66f}, 1.62f, Slate, White, Ink, DressSunglassStand},
        {StorageType::WoodenBox, 2, {1.05f, 0.6f}, 1.4f, Darker(Wood), Wood, Lighter(Wood), DressFruitStand},
        {StorageType::CoffeeRobot, 2, {0.92f}, 1.3f, Wood, Steel, Ink, DressCoffeeRobot},
        {StorageType::SandwichShelf,
         2,
         {1.2f, 0.86f, 0.52f},
         1.52f,
         Wood,
         White,
         Orange,
         DressSandwichCounter},
    };
    for (const Design& design : designs) {
        if (design.type == type) return design;
    }
    throw base::ArgumentException("No cupboard stores " + base::EnumName(type));
}

void ShapeCarcass(const Shaper& m, const Design& design) {
    const float inner = design.HalfWidth() - SideThickness, lowest = design.boards.back();
    m.Block({-inner, 0, Back - 0.03f}, {inner, design.height, Back}, Grounded(design.frame));
    m.Block({-inner, 0, Front + 0.02f}, {inner, lowest - BoardThickness, Back - 0.03f},
            Grounded(Darker(design.frame, 0.3f)));
    for (const float height : design.boards) {
        m.Block({-inner, height - BoardThickness, Front + 0.012f}, {inner, height, Back - 0.03f},
                design.board);
        m.Block({-inner, height + 0.008f - RailHeight, Front}, {inner, height + 0.008f, Front + 0.012f},
                design.rail);
    }
    // The base's collider runs from 0.03 up to the underside of the lowest shelf's collider. With
    // the lowest board at 0.25 it is 0.145 high and ends at 0.175.
    const float plinth = lowest - RailHeight - Clearance;
    m.Collider({0, Clearance + plinth / 2, (Front + Back) / 2},
               {2 * design.HalfWidth(), plinth, Back - Front});
    // A thin sheet at the very back, behind the shelves' own panels, so that an aim from the front
    // meets a shelf first.
    m.Collider({0, (Clearance + design.height) / 2, Back - 0.01f},
               {2 * design.HalfWidth(), design.height - Clearance, 0.02f});
}

ShelfModel AddShelf(Node& cupboard, Vec3 position) {
    Node& node = cupboard.AddChild("Shelf", position);
    const float depth = Back - Front - 0.03f;
    // The top is level with the board, where the goods stand, and the box goes down by the height
    // of the rail. In depth it runs from `Front` to the face of the back panel.
    node.Add<engine::BoxCollider>(Vec3(ShelfPitch, RailHeight, depth),
                                  Vec3(0, -RailHeight / 2, Front + depth / 2));
    node.Add<engine::BoxCollider>(Vec3(ShelfPitch, HeadRoom, 0.02f), Vec3(0, HeadRoom / 2, Back - 0.04f));
    return {node, ShelfArea, node.AddChild("Price", {0, 0.008f - RailHeight / 2, Front - 0.006f})};
}

void ShapeFootprint(const Shaper& m, const Design& design) {
    const Shaper ground = m.With(Finish::Overlay).OnGround({0, 0.015f, 0});
    const Color hint = White.WithAlpha(0.6f);
    ground.Panel({}, {2 * design.HalfWidth() + 0.1f, Back - Front + 0.14f}, hint, 0.06f);
    // The triangle lies before the front and points away from it, to show which way the cupboard
    // faces.
    ground.Flat({0, Front - 0.16f, 0}, {{-0.2f, 0}, {0, -0.24f}, {0.2f, 0}}, hint);
}

}  // namespace

const Model& CupboardBody(StorageType type) {
    // The type's name is enough to tell bodies apart, as the design follows from the type alone.
    // The captured reference outlives this call because the designs are static.
    return SharedModel("Cupboard " + base::EnumName(type), [&design = DesignOf(type)](const Shaper& m) {
        ShapeCarcass(m, design);
        design.dress(m, design);
    });
}

// Must match the number of shelves that `BuildCupboard` adds: four boards and two columns make 8.
int ShelfCount(StorageType type) {
    const Design& design = DesignOf(type);
    return design.columns * static_cast<int>(design.boards.size());
}

CupboardModel BuildCupboard(Node& node, StorageType type) {
    constexpr float ClientDistance = 0.55f;
    const Design& design = DesignOf(type);
    AddModel(node.AddChild("Body"), CupboardBody(type)).GetNode().Add<engine::StaticGeometry>();

    CupboardModel cupboard{.clientPosition = node.AddChild("ClientPosition", {0, 0, Front - ClientDistance})};
    // Swapping these loops, or changing a design's boards or columns, would shift the goods in
    // existing saves. Of the 8 shelves of a `Shelf`, index 5 is on board 2 at height 0.64, in
    // column 1 at x = 0.285.
    for (const float height : design.boards) {
        for (int column = 0; column < design.columns; ++column) {
            cupboard.shelves.push_back(
                AddShelf(node, {ShelfPitch * (column - (design.columns - 1) / 2.f), height, 0}));
        }
    }
    cupboard.footprint = AddModel(node.AddChild("Footprint"), "Footprint " + base::EnumName(type),
                                  [&](const Shaper& m) { ShapeFootprint(m, design); });
    cupboard.footprint->SetEnabled(false);
    return cupboard;
}

}  // namespace content
