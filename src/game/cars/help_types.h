#pragma once

#include "base/enum.h"

namespace game {

/// What a driver is waiting to be helped with.
BOOST_DEFINE_ENUM_CLASS(HelpTypes, WithFueling, WithWashing)

}  // namespace game
