#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/plan/occlusion_buffer.h"

namespace engine {

/// Gathers what is drawn flat in one picture: the interface, and signs and particles in the world.
class FlatPlan {
public:
    /// In pixels.
    const DrawList& BuildScreen();
    /// In world space, back to front.
    const DrawList& BuildWorld(const View& view, const OcclusionBuffer& occlusion);

private:
    struct Sign {
        FlatDrawable* drawable;
        float distance;
        Rect pixels;
    };

    void FindSigns(const View& view, const OcclusionBuffer& occlusion);
    /// In world space.
    const Bounds& PlaceOf(FlatDrawable& drawable);
    void AddParticles(const View& view);

    DrawList screen{DrawList::Space::Pixels};
    DrawList world, sign;
    std::vector<std::pair<FlatDrawable*, std::size_t>> layers;
    std::vector<Sign> signs;
    /// Forgotten when the drawable has moved, changed its extent or gone.
    std::unordered_map<const FlatDrawable*, Bounds> places;
    ListingChanges<FlatDrawable> changes;
    FlatBatch particles{FlatKind::Shape};
};

}  // namespace engine
