/*
 * Builds the distant backdrop: houses, tunnel mouths set in hills and two rings of mounds.
 * BuildHorizon hangs one child node per object under the given node. The Shape functions draw
 * around a model's own origin, with the fronts of houses and tunnels towards -z, and the node's
 * place and turn put the model into the world. Both rings draw from one random generator, so the
 * order in which they are built is part of the result.
 */
#include <cmath>

#include "base/random.h"
#include "content/models/motifs.h"
#include "content/scenery/parts.h"

namespace content {

using namespace palette;

namespace {

constexpr std::uint64_t HillSeed = 5;
constexpr float StoreyHeight = 2.8f;

// Radius and height from the rim up to the tip, as fractions of one, so that Scaled alone sets a
// hill's size.
const std::vector<Vec2> MoundProfile{{1, 0}, {0.7f, 0.55f}, {0.35f, 0.9f}, {0, 1}};
constexpr Paint MoundPaint{Mix(Green, Teal, 0.15f), Mix(Green, Yellow, 0.3f)};

struct House {
    site::Spot spot;
    Color walls;
    Color roof;
    int storeys;
};

/// Dark by day and lit from within at night.
engine::MaterialPtr NewWindowMaterial() {
    engine::MaterialPtr material = NewMaterial(Mix(Steel, Blue, 0.2f));
    // Strong enough in red to turn the blue glass yellow.
    material->glow = {1.9f, 1.25f, 0.45f};
    return material;
}

// Frame and panes lie 0.02 and 0.04 in front of the wall, since coinciding surfaces would flicker.
// A pane covers 0.04 to 0.58 from the middle, which leaves a bar 0.08 wide between the two and
// 0.12 of frame outside.
void ShapeWindow(const Shaper& wall, const engine::MaterialPtr& glass, Vec2 center) {
    wall.Panel({center, -0.02f}, {1.4f, 1.5f}, White);
    for (float x : {-0.31f, 0.31f})
        wall.With(glass).Panel({center.x + x, center.y, -0.04f}, {0.54f, 1.26f}, engine::colors::White);
}

void ShapeHouse(const Shaper& m, const House& house, const engine::MaterialPtr& glass) {
    constexpr float HalfWidth = 4, HalfDepth = 3.5f, Gable = 2.3f;
    const float eaves = 0.4f + StoreyHeight * house.storeys;
    m.Extrude({},
              {{-HalfWidth, 0}, {HalfWidth, 0}, {HalfWidth, eaves}, {0, eaves + Gable}, {-HalfWidth, eaves}},
              2 * HalfDepth, Grounded(house.walls, 0.1f));
    for (const Shaper& side : m.BothSides()) {
        // Pivots at the ridge. Thirty degrees matches the gable, whose slope is atan(2.3 / 4).
        // Along it the slab runs from -0.1 to 5.2, so the two halves cross at the ridge and
        // overhang the 4.6 long slope at the eaves.
        side.At({0, eaves + Gable, 0}, {0, 0, -30})
            .Box({2.55f, 0.1f, 0}, {5.3f, 0.26f, 2 * HalfDepth + 0.9f}, house.roof);
        for (int storey = 0; storey < house.storeys; ++storey) {
            const float y = 1.8f + StoreyHeight * storey;
            ShapeWindow(side.At({0, 0, -HalfDepth}), glass, {2.3f, y});
            ShapeWindow(side.At({HalfWidth, 0, 0}, {0, -90, 0}), glass, {0, y});
        }
    }
    m.Box({2, eaves + Gable - 0.3f, 1}, {0.7f, 1.8f, 0.7f}, Darker(house.walls, 0.15f));
    m.Panel({0, 1.2f, -HalfDepth - 0.02f}, {1.4f, 2.4f}, White);
    m.Panel({0, 1.15f, -HalfDepth - 0.04f}, {1.1f, 2.2f}, house.roof);
    ShapeDisc(m, {0, eaves + 0.6f, -HalfDepth - 0.02f}, 0.45f, White);
    m.OnGround({0, KerbHeight + Coat, 0})
        .Panel({0, -HalfDepth - 2.5f, 0}, {1.3f, 5}, Mix(Cream, Steel, 0.3f));
}

void BuildHouses(Node& node) {
    const Color tiles = Darker(Red, 0.12f);
    const House houses[] = {{{{-56, 0, -45}, 180}, Cream, tiles, 1},
                            {{{-42, 0, -45}, 180}, Lighter(Sky, 0.2f), Slate, 2},
                            {{{-28, 0, -45}, 180}, Lighter(Yellow, 0.45f), tiles, 1},
                            {{{-14, 0, -45}, 180}, Lighter(Red, 0.55f), Slate, 2},
                            {{{0, 0, -45}, 180}, Cream, Teal, 1},
                            {{{14, 0, -45}, 180}, Lighter(Teal, 0.6f), tiles, 2},
                            {{{28, 0, -45}, 180}, Lighter(Orange, 0.55f), Slate, 1},
                            {{{42, 0, -45}, 180}, White, Blue, 2},
                            {{{-46, 0, -8}, -90}, Lighter(Purple, 0.6f), Slate, 2},
                            {{{-46, 0, 12}, -90}, Cream, tiles, 1}};
    const engine::MaterialPtr glass = NewWindowMaterial();
    for (const House& house : houses)
        AddModel(Place(node, "House", house.spot), [&](const Shaper& m) { ShapeHouse(m, house, glass); });
}

/// Upright sides under half an ellipse.
Contour Arch(float halfWidth, float height) {
    constexpr float Springing = 2.4f;
    constexpr int Steps = 8;
    // Counter-clockwise: the two feet, then nine points from the right springing over the top to
    // the left one. The height must be above Springing, or the arc would bend downwards.
    Contour arch{{-halfWidth, 0}, {halfWidth, 0}};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = engine::Pi * step / Steps;
        arch.emplace_back(halfWidth * std::cos(angle), Springing + (height - Springing) * std::sin(angle));
    }
    return arch;
}

/// A stone mouth that juts out of a hill. Its darkness is a wall, through which the traffic drives.
void ShapeTunnel(const Shaper& m) {
    constexpr float Length = 14;
    const Color stone = Mix(Steel, Cream, 0.45f);
    // The scale applies to the position too, so the mound's centre is at z = 25 and its rim about
    // 1 behind the mouth. The far end of the stone, at z = 14, is buried in the hill.
    m.Faceted().Scaled({22, 17, 24}).Lathe({0, 0, 1.04f}, MoundProfile, MoundPaint, 10);
    m.Extrude({0, 0, Length / 2}, Arch(6.2f, 6.8f), Length, Grounded(stone));
    m.Flat({0, 0, -0.05f}, Arch(5.5f, 6.1f), Darker(stone, 0.22f));
    m.With(Finish::Unlit).Flat({0, 0, -0.1f}, Arch(4.8f, 5.4f), {Darker(Ink, 0.2f), Darker(Ink, 0.6f)});
}

/// A ring of mounds round the station.
struct Range {
    int count;
    float distance;
    float radius;
    float height;
    std::vector<Vec2> profile;
    Paint paint;
};

void BuildRange(Node& node, const Range& range, base::RandomGenerator& random) {
    for (int i = 0; i < range.count; ++i) {
        // A mound strays at most a quarter of its slot to either side. With 16 mounds a slot is
        // 22.5 degrees, so neighbours stay at least 11.25 apart and keep their order.
        const float angle = 2 * engine::Pi * (i + random.Range(-0.25f, 0.25f)) / range.count;
        const Vec3 place =
            Vec3(std::sin(angle), 0, std::cos(angle)) * range.distance * random.Range(0.95f, 1.1f);
        const Vec3 scale{range.radius * random.Range(0.9f, 1.25f), range.height * random.Range(0.6f, 1.25f),
                         range.radius};
        AddModel(
            node.AddChild("Hill", place - Vec3(0, 0, 10), {0, random.Range(0.f, 360.f), 0}),
            [&](const Shaper& m) { m.Faceted().Scaled(scale).Lathe({}, range.profile, range.paint, 8); });
    }
}

}  // namespace

void BuildHorizon(Node& node) {
    BuildHouses(node);
    for (const site::Spot& mouth : site::Tunnels)
        AddModel(Place(node, "Tunnel", mouth), "Tunnel", ShapeTunnel);
    // Feeds both rings in turn: another count or one more draw in the near ring changes the far
    // one as well.
    base::RandomGenerator random(HillSeed);
    BuildRange(node, {16, 128, 40, 17, MoundProfile, MoundPaint}, random);
    BuildRange(node,
               {14,
                205,
                62,
                50,
                {{1, 0}, {0.5f, 0.55f}, {0.16f, 0.92f}, {0, 1}},
                {Mix(Teal, Slate, 0.45f), Mix(Blue, Steel, 0.6f)}},
               random);
}

}  // namespace content
