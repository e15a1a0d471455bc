#pragma once

#include "content/sounds/wave.h"

// Each list is in the order of its bank's enumeration.
namespace content::sound {

std::vector<ClipPtr> Footsteps();
std::vector<ClipPtr> PlayerEffects();
std::vector<ClipPtr> GameplayEffects();
std::vector<ClipPtr> InterfaceEffects();

}  // namespace content::sound
