#pragma once

#include "content/sounds/wave.h"

namespace content::sound {

/// Two calm loops, the default first.
std::vector<ClipPtr> Music();

}  // namespace content::sound
