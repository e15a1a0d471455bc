/*
 * Maps the lower-resolution flag to an engine quality level: 0 when set, otherwise
 * `DefaultQualityIndex`.
 */
#include "game/strings/quality_manager.h"

#include "base/log.h"
#include "engine/render/lighting.h"

namespace game {

void QualityManager::SetLowerResolution(bool flag) {
    base::LogInfo("Setting lower resolution {0}", flag);
    engine::SetQualityLevel(flag ? 0 : DefaultQualityIndex);
}

}  // namespace game
