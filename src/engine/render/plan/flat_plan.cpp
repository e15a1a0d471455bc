/*
 * Turns flat drawables into two draw lists, one for the screen and one for the world. The screen
 * list follows sort order; the world list holds the signs that pass the view and occlusion tests,
 * farthest first, and then all particles as one batch. World bounds of signs are kept between
 * pictures and dropped as the listing reports changes. Both lists are members that the next build
 * clears, so a returned reference shows that build's content only until then.
 */
#include "engine/render/plan/flat_plan.h"

#include "base/log.h"
#include "engine/render/effects.h"
#include "engine/render/lighting.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float SmallestSignPixels = 8;
/// The share of a particle's radius that is solid; from there it fades out.
constexpr float ParticleCore = 0.3f;
/// Particles are not lit; this stands in for it.
constexpr Color ParticlesAtNight{0.7f, 0.72f, 0.8f};

void AddParticle(Vec3 center, float radius, Color color, const View& view, FlatBatch& batch) {
    // Midway between the core's 0.3 and the rim's 1, that is 0.65; a band of 0.7 centred there
    // spans just 0.3 to 1.
    constexpr float Edge = (1 + ParticleCore) / 2;
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        // With a `w` of 0 the matrix turns the corner but does not move it, so the square faces
        // the view about its own centre.
        batch.vertices.push_back({.position = center + Vec3(view.viewToWorld * Vec4(corner * radius, 0, 0)),
                                  .offset = corner,
                                  .shape = {Edge, Edge, Edge, 0},
                                  .edge = {1 - ParticleCore, 1},
                                  .color = color.Packed()});
    }
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace

const DrawList& FlatPlan::BuildScreen() {
    layers.clear();
    for (FlatDrawable* drawable : Listing<FlatDrawable>::All()) {
        if (drawable->IsActiveAndEnabled() && !drawable->IsInWorld())
            layers.emplace_back(drawable, layers.size());
    }
    // `std::sort` may reorder equals, so ties fall back on the place in the listing: sort orders
    // 5, 0, 5 draw as second, first, third.
    std::sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first->SortOrder(), a.second) < std::pair(b.first->SortOrder(), b.second);
    });

    screen.Clear();
    for (const auto& [drawable, age] : layers) {
        // Undoes the transform and clip that the drawable before may have left set.
        screen.SetTransform({});
        screen.SetClip({});
        base::Guarded([&] { drawable->Draw(screen); });
    }
    return screen;
}

const DrawList& FlatPlan::BuildWorld(const View& view, const OcclusionBuffer& occlusion) {
    FindSigns(view, occlusion);
    world.Clear();
    for (const auto& [drawable, distance, pixels] : signs) {
        // One scratch list serves all signs, each drawn in its own space and then added with its
        // node's matrix.
        sign.Clear();
        base::Guarded([&] { drawable->Draw(sign); });
        for (const FlatBatch& batch : sign.Batches())
            world.AddBatch(batch, drawable->GetNode().WorldMatrix(), pixels);
    }
    AddParticles(view);
    return world;
}

void FlatPlan::FindSigns(const View& view, const OcclusionBuffer& occlusion) {
    // Must come before any `PlaceOf`, which trusts what it finds: a stale entry would give a moved
    // sign its old bounds, or a new drawable those of a gone one at the same address.
    if (changes.MustReadAll()) places.clear();
    for (const auto& change : changes.Changes()) places.erase(change.member);
    changes.Clear();

    signs.clear();
    for (FlatDrawable* drawable : Listing<FlatDrawable>::All()) {
        if (!drawable->IsActiveAndEnabled() || !drawable->IsInWorld()) continue;
        const Bounds& bounds = PlaceOf(*drawable);
        if (!view.MaySee(bounds) || view.PixelsAcross(bounds) < SmallestSignPixels) continue;
        if (occlusion.Hides(bounds)) continue;
        // Where no rectangle can be given, the whole picture stands in.
        const std::optional<Rect> pixels = view.PixelsAround(bounds.Transformed(view.worldToView));
        signs.push_back({drawable, glm::distance(view.eye, bounds.Center()), pixels.value_or(view.Pixels())});
    }
    std::sort(signs.begin(), signs.end(),
              [](const Sign& a, const Sign& b) { return a.distance > b.distance; });
}

const Bounds& FlatPlan::PlaceOf(FlatDrawable& drawable) {
    // Works out the bounds only on first asking; the reference holds until the entry is erased.
    const auto [place, isNew] = places.try_emplace(&drawable);
    if (isNew) {
        const Rect extent = drawable.Extent();
        place->second =
            Bounds{{extent.Min(), 0}, {extent.Max(), 0}}.Transformed(drawable.GetNode().WorldMatrix());
    }
    return place->second;
}

void FlatPlan::AddParticles(const View& view) {
    particles.vertices.clear();
    particles.indices.clear();
    const Color light = Mix(colors::White, ParticlesAtNight, SceneLighting().lamps);
    for (const ParticleEmitter* emitter : Listing<ParticleEmitter>::All()) {
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const float age = InverseLerp(0, emitter->lifetime, particle.age);
            // Sizes are diameters, hence the half: from 2 to 4, at half its life, the radius is
            // 1.5.
            AddParticle(particle.position, Lerp(emitter->startSize, emitter->endSize, age) / 2,
                        Mix(emitter->startColor, emitter->endColor, age) * light, view, particles);
        }
    }
    // The corners are already in world space, so no node's matrix goes with them.
    if (!particles.indices.empty()) world.AddBatch(particles, {}, view.Pixels());
}

}  // namespace engine
