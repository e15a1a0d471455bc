/*
 * Plants the hedges, trees, bushes and flowers. The Shape functions for plants model one at its
 * own origin; Gardener takes its choices, turns and sizes from a single random stream and hangs
 * the plants under the given node. The order of calls in BuildPlanting therefore decides the
 * outcome: an added tree shifts the draws for the plants after it. Hedges use no random numbers
 * and form one model.
 */
#include <cmath>

#include "base/random.h"
#include "content/scenery/parts.h"

namespace content {

using namespace palette;
using site::Lot;

namespace {

constexpr std::uint64_t PlantingSeed = 11;
constexpr Color Bark = Darker(Wood, 0.35f);
constexpr Color Leaves = Mix(Green, Teal, 0.12f);

Paint Foliage(Color color) {
    return {Darker(Mix(color, Teal, 0.25f), 0.22f), Mix(color, Yellow, 0.22f)};
}

void ShapeBroadleaf(const Shaper& m, Color color) {
    m.Lathe({}, {{0.26f, 0}, {0.17f, 0.5f}, {0.14f, 2.4f}}, Bark, 5);
    const Shaper crown = m.Faceted();
    crown.At({0, 3.7f, 0}, {8, 0, 6}).Ball({}, {1.75f, 1.65f, 1.75f}, Foliage(color), 7);
    crown.At({1.15f, 2.8f, 0.3f}, {20, 30, 0}).Ball({}, Vec3(1.05f), Foliage(color), 5);
    crown.At({-1, 2.95f, -0.6f}, {0, 70, 25}).Ball({}, Vec3(1.15f), Foliage(color), 5);
}

void ShapePine(const Shaper& m) {
    m.Lathe({}, {{0.22f, 0}, {0.15f, 1.3f}}, Bark, 5);
    // A tier is 1.45 higher than the last, turned 25 degrees further and narrower: the radii are
    // 1.75, 1.33 and 0.91. The cones are 2.7, 2.5 and 2.3 tall, more than the step, so they
    // overlap without a gap.
    for (float tier = 0; tier < 3; ++tier) {
        m.Faceted()
            .At({0, 1.1f + 1.45f * tier, 0}, {0, 25 * tier, 0})
            .Lathe({}, {{0, 0.2f}, {1.75f - 0.42f * tier, 0}, {0, 2.7f - 0.2f * tier}},
                   Foliage(Darker(Mix(Green, Teal, 0.45f), 0.18f)), 7);
    }
}

void ShapeBush(const Shaper& m) {
    m.Faceted().Ball({0, 0.35f, 0}, {0.7f, 0.6f, 0.7f}, Foliage(Leaves), 6);
    m.Faceted().Ball({0.65f, 0.22f, 0.15f}, Vec3(0.45f), Foliage(Green), 5);
}

/// Tufts of long grass round a few flowers.
void ShapeFlowers(const Shaper& m, Color petals) {
    for (int i = 0; i < 5; ++i) {
        // Turning by about the golden angle before stepping out, from 0.15 to 0.71, spreads the
        // tufts in a spiral. Tufts 0, 2 and 4 carry flowers.
        const Shaper stem = m.At({}, {0, 137.f * i, 0}).At({0.15f + 0.14f * i, 0, 0}, {0, 0, -10}).Faceted();
        stem.Lathe({}, {{0.09f, 0}, {0, 0.36f}}, Foliage(Leaves), 3);
        if (i % 2 == 0) stem.Lathe({0, 0.27f, 0}, {{0, 0}, {0.1f, 0.07f}, {0, 0.11f}}, petals, 4);
    }
}

/// Sets plants of varied size and turn, the same ones at every start.
class Gardener {
public:
    explicit Gardener(Node& node) : node(node) {}

    void Tree(Vec2 place) {
        // Kinds 0 to 3 give pines, 4 to 6 green broadleaves, 7 and 8 yellowish ones and the rest
        // orange.
        const int kind = random.Range(0, 10);
        if (kind < 4) return Plant(place, "Pine", ShapePine);
        const Color color = kind < 7   ? Leaves
                            : kind < 9 ? Mix(Green, Yellow, 0.25f)
                                       : Mix(Orange, Yellow, 0.35f);
        // The colour belongs to the name, so that one name stands for one shape.
        Plant(place, "Broadleaf" + color.Hex(), [color](const Shaper& m) { ShapeBroadleaf(m, color); });
    }

    void Bush(Vec2 place) { Plant(place, "Bush", ShapeBush); }

    /// `count` clumps of flowers in the rectangle between two corners.
    void Meadow(Vec2 from, Vec2 to, int count) {
        constexpr Color Petals[] = {White, Yellow, Lighter(Red, 0.3f)};
        for (int i = 0; i < count; ++i) {
            const Color color = Petals[i % std::size(Petals)];
            const Vec2 place{random.Range(from.x, to.x), random.Range(from.y, to.y)};
            Plant(place, "Flowers" + color.Hex(), [color](const Shaper& m) { ShapeFlowers(m, color); });
        }
    }

    /// `count` trees near the line between two places.
    void Row(Vec2 from, Vec2 to, int count, float scatter) {
        for (int i = 0; i < count; ++i) {
            const Vec2 offset{random.Range(-scatter, scatter), random.Range(-scatter, scatter)};
            // Needs a count of two or more because of the divisor. Three trees stand at 0, 0.5 and
            // 1 of the way, so both ends are planted, give or take the scatter.
            Tree(glm::mix(from, to, static_cast<float>(i) / (count - 1)) + offset);
        }
    }

private:
    void Plant(Vec2 place, const std::string& name, const ShapeFunction& shape) {
        // Stands at the height of the lawns. The turn is drawn before the size; swapping the two
        // would change the planting.
        Node& plant =
            node.AddChild("Plant", {place.x, KerbHeight, place.y}, {0, random.Range(0.f, 360.f), 0});
        plant.SetLocalScale(Vec3(random.Range(0.85f, 1.3f)));
        AddModel(plant, name, shape);
    }

    Node& node;
    base::RandomGenerator random{PlantingSeed};
};

/// A clipped hedge along x or z, in lengths of slightly different height.
void ShapeHedge(const Shaper& m, Vec2 from, Vec2 to, float height) {
    constexpr float Width = 0.7f, Length = 3.2f;
    // Rounding up keeps a piece within Length: 25.5 metres give 8 pieces of about 3.19.
    const int pieces = static_cast<int>(std::ceil(glm::distance(from, to) / Length));
    const Vec2 step = (to - from) / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        // Along the hedge the extra 0.15 makes neighbours overlap; across it the step is 0, and
        // the maximum raises the size to Width.
        const Vec2 center = from + step * (i + 0.5f), size = glm::max(glm::abs(step) + 0.15f, Vec2(Width));
        // Adds 0, 0.14 and 0.07 in turn, so adjoining tops differ.
        const float top = height + 0.07f * (i * 2 % 3);
        m.Box({center.x, top / 2, center.y}, {size.x, top, size.y},
              Foliage(Darker(Leaves, 0.08f + 0.04f * (i % 2))), 0.18f);
    }
}

/// They show the player where the lot ends.
void ShapeHedges(const Shaper& m) {
    const float west = Lot.min.x - 0.7f, east = Lot.max.x + 0.95f, north = Lot.max.z + 0.6f,
                south = Lot.min.z - 0.7f;
    ShapeHedge(m, {west, -24}, {west, 1.5f}, 0.9f);
    ShapeHedge(m, {west, 4.5f}, {west, north}, 0.9f);
    ShapeHedge(m, {east, -17}, {east, north}, 1.1f);
    // The gap of 12.8 between this hedge and the next leaves room for the shop.
    ShapeHedge(m, {west, north}, {-6.4f, north}, 1.5f);
    ShapeHedge(m, {6.4f, north}, {east, north}, 1.5f);
    ShapeHedge(m, {-5, south}, {4.8f, south}, 0.75f);
}

}  // namespace

void BuildPlanting(Node& node) {
    AddModel(node.AddChild("Hedges"), ShapeHedges);
    Gardener gardener(node);
    gardener.Row({-17, 12}, {-9.5f, 13}, 3, 1);
    gardener.Row({9.5f, 12.5f}, {22, 11}, 4, 1);
    gardener.Row({-17, 23}, {24, 24}, 8, 2);
    gardener.Row({24, 6}, {25, -13}, 4, 1);
    gardener.Row({31, -20}, {56, -21}, 5, 1.2f);
    gardener.Row({34, 14}, {40, -12}, 4, 2.5f);
    gardener.Row({-36, -22}, {-37, 34}, 9, 1.5f);
    gardener.Row({-43, -22}, {-65, -21}, 4, 1.5f);
    gardener.Row({-62, -55}, {62, -55}, 13, 2.5f);
    // The houses of the long row are 14 apart from x = -56 on, so these trees stand midway in
    // every other gap, close to the fronts at z = -41.5.
    for (float x : {-49.f, -21.f, 7.f, 35.f}) gardener.Tree({x, -41});
    gardener.Tree({-22, -21});
    for (Vec2 place :
         {Vec2(7.6f, -24.9f), Vec2(14, -24.9f), Vec2(16.2f, -24.8f), Vec2(-21, -17), Vec2(-21, -24.5f),
          Vec2(21.5f, -17), Vec2(27, -20.5f), Vec2(-33, -39), Vec2(-8, -39), Vec2(22, -39)})
        gardener.Bush(place);
    gardener.Meadow({21, -17.5f}, {32, -8}, 9);
    gardener.Meadow({-23, -23}, {-20.5f, -15}, 4);
    gardener.Meadow({6.5f, -24.9f}, {18.5f, -24.85f}, 5);
    gardener.Meadow({-38, -40}, {38, -37.6f}, 14);
}

}  // namespace content
