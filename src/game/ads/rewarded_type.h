#pragma once

#include "base/enum.h"

namespace game {

/// What the player watches a video for.
BOOST_DEFINE_ENUM_CLASS(RewardedType, SPEED_UP_DEILIVERY, ADDITIONAL_DOLLARS_10, ADDITIONAL_PREMIUM_10,
                        SPEED_UP_FUEL_DELIVERY, SPEED_UP_CLEANING_FLUID_DELIVERY, LEVEL_UP_EXTRA_REWARDS)

}  // namespace game
