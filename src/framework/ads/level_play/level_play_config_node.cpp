/*
 * Fetches the settings node from the framework's config, puts its segments in order and picks the
 * one that fits an eCPM.
 */
#include "framework/ads/level_play/level_play_config_node.h"

#include <algorithm>

#include "engine/platform/application.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"

namespace Quorvel::Advertisements::LevelPlay {

std::shared_ptr<LevelPlayConfigNode> LevelPlayConfigNode::Get() {
    return Core::Config().GetConfigNode<LevelPlayConfigNode>();
}

// With the default bands an eCPM of 100 fits under 300 and 130 (150 on Android) but exceeds 70
// (90), so HigherValuable is chosen. Equality still fits: 0 gives LowestValuable.
const DynamicSegment* LevelPlayConfigNode::SegmentFor(double ecpm) const {
    const bool onAndroid = engine::App().info.platform == "Android";
    const DynamicSegment* chosen = nullptr;
    for (const DynamicSegment& segment : dynamicSegments) {
        if (ecpm > (onAndroid ? segment.androidThreshold : segment.appleThreshold)) break;
        chosen = &segment;
    }
    return chosen;
}

bool LevelPlayConfigNode::Validate() {
    // SegmentFor stops at the first band that is too low, so it relies on this descending order.
    std::ranges::sort(dynamicSegments, std::greater(), &DynamicSegment::appleThreshold);
    return ConfigNode::Validate();
}

}  // namespace Quorvel::Advertisements::LevelPlay
