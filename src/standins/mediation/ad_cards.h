#pragma once

#include <functional>

#include "engine/scene/node.h"

// What the mediation stand-in shows: cards for invented products. `number` picks the product, round and
// round.
namespace standins {

struct FullscreenCard {
    int number = 0;
    float rewardSeconds = 0;  ///< Above 0, a countdown to the reward.
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// The card takes itself down before it calls `closed`.
void ShowFullscreenCard(FullscreenCard card);

/// A strip at the bottom of the screen.
engine::Node& MakeBannerCard(int number, std::function<void()> clicked);

}  // namespace standins
