/*
 * Lists the ad formats that controllers and tracking calls use.
 */
#pragma once

#include "base/enum.h"

namespace Quorvel::CrossPromo {

BOOST_DEFINE_ENUM_CLASS(AdUnit, EmbeddedSquare, Banner, Interstitial, Rewarded, MoreGames, InteractiveIcon)

}  // namespace Quorvel::CrossPromo
