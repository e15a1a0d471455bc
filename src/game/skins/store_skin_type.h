#pragma once

#include "base/enum.h"

namespace game {

/// A surface of the shop building. The names are part of the save's keys.
BOOST_DEFINE_ENUM_CLASS(StoreSkinType, Wall, Floor, Celling, Exterior)

}  // namespace game
