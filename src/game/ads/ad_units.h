#pragma once

#include <functional>

#include "base/lifetime.h"

namespace game {

/// One kind of fullscreen ad, as much of it as the game uses. An empty one is never ready.
struct AdUnit {
    std::function<bool()> isReady;
    std::function<void()> show;

    bool IsReady() const { return isReady && isReady(); }
};

struct AdUnits {
    AdUnit rewarded;
    AdUnit interstitial;
};

/// Takes the controllers from the advertisements service; a unit that has none stays empty. The two handlers
/// are called for as long as `owner` lives.
AdUnits ConnectAdUnits(const base::Lifetime& owner, std::function<void(bool wasRewarded)> onRewardedFinished,
                       std::function<void(bool showing)> onFullscreenAdShown);

}  // namespace game
