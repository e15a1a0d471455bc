/*
 * Spreads a ring of clouds round the station, each made of three overlapping domes. The seed is
 * fixed and the placing and shaping draw from one generator, so an extra draw for one cloud
 * changes those after it.
 */
#include "base/random.h"
#include "content/scenery/parts.h"
#include "content/scenery/sun_follower.h"

namespace content {
namespace {

constexpr std::uint64_t CloudSeed = 3;
constexpr int CloudCount = 13;

/// Domes side by side on one flat base.
void ShapeCloud(const Shaper& m, base::RandomGenerator& random) {
    const Paint paint{Mix(palette::Sky, palette::White, 0.6f), engine::colors::White};
    for (float x : {-1.f, 1.1f, 0.f}) {
        // The middle dome reaches 1.05 to each side and so overlaps even the smallest outer ones.
        const float radius = x == 0 ? 1.05f : random.Range(0.55f, 0.8f);
        m.At({x, 0, random.Range(-0.2f, 0.2f)})
            .Scaled(Vec3(radius))
            .Lathe({}, {{0, 0}, {0.85f, 0}, {1, 0.22f}, {0.85f, 0.6f}, {0.48f, 0.88f}, {0, 0.97f}}, paint, 8);
    }
}

}  // namespace

void BuildClouds(Node& node, SunFollower& lighting) {
    // Has to be set before the loop, since the clouds all use this one material.
    lighting.clouds = NewMaterial(engine::colors::White, Finish::Unlit);
    base::RandomGenerator random(CloudSeed);
    for (int i = 0; i < CloudCount; ++i) {
        // Steps are about 27.7 degrees and the shift at most 8.3 either way, so neighbours never
        // swap places.
        const float bearing = 360 * (i + random.Range(-0.3f, 0.3f)) / CloudCount;
        const Vec3 place = engine::FromEuler({0, bearing, 0}) *
                           Vec3(0, random.Range(30.f, 62.f), random.Range(115.f, 140.f));
        const Vec3 size = Vec3(1, 0.75f, 0.6f) * random.Range(6.f, 10.f);
        // Tipped towards the station, which then sees their puffs and not their undersides.
        AddModel(node.AddChild("Cloud", place, {-14, bearing, 0}),
                 [&](const Shaper& m) { ShapeCloud(m.With(lighting.clouds).Scaled(size), random); });
    }
}

}  // namespace content
