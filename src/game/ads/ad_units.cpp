/*
 * Returns units without functions, so `IsReady()` answers false for both.
 */
#include "game/ads/ad_units.h"

namespace game {

AdUnits ConnectAdUnits(const base::Lifetime&, std::function<void(bool)>, std::function<void(bool)>) {
    return {};
}

}  // namespace game
