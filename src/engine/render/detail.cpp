/*
 * Holds one set of drawing limits for each quality level and returns the current one.
 */
#include "engine/render/detail.h"

#include "engine/render/lighting.h"

namespace engine {
namespace {

constexpr Detail Levels[] = {
    {.pictureScale = 0.5f,
     .smallestPixels = 6,
     .smallestBehindPixels = 24,
     .blockPixels = 48,
     .wholeWithinMetres = 4,
     .speckPixels = 64,
     .sliverPixels = 2,
     .sunShadows = false,
     .looseThingsLitAtCorners = true,
     .smoothCutouts = true},
    {},
};

}  // namespace

const Detail& WorldDetail() {
    // Level 0 is the reduced set and level 1 the defaults of `Detail`; no other index is valid.
    return Levels[QualityLevel()];
}

}  // namespace engine
