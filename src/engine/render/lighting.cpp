/*
 * Keeps the scene's light and the quality level in runtime statics, clamping each new level, so 5
 * is stored as 1.
 */
#include "engine/render/lighting.h"

namespace engine {
namespace {

constexpr int HighestQuality = 1;

struct Quality {
    int level = HighestQuality;
};

}  // namespace

Lighting& SceneLighting() {
    return base::Static<Lighting>();
}

int QualityLevel() {
    return base::Static<Quality>().level;
}

void SetQualityLevel(int level) {
    base::Static<Quality>().level = std::clamp(level, 0, HighestQuality);
}

}  // namespace engine
