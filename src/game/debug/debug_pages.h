#pragma once

#include "base/type_registry.h"

namespace game {

/// The game's own pages of the tester overlay.
void RegisterDebugPages(base::TypeRegistry& registry);

}  // namespace game
