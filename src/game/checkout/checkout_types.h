/*
 * Names the ways to pay and the verdicts on counted change.
 */
#pragma once

#include "base/enum.h"

namespace game {

BOOST_DEFINE_ENUM_CLASS(CheckoutType, Cash, Card)
BOOST_DEFINE_ENUM_CLASS(GiveChangeResult, OK, NOT_ENOUGH, TOO_MUCH)

}  // namespace game
