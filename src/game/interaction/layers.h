#pragma once

#include "engine/scene/layers.h"

namespace game::layers {

/// What the aim and taps can meet.
constexpr int Interaction = 6;
/// The only thing that furniture may touch while it is placed.
constexpr int Floor = 11;
/// The shop's own walls, which furniture must stand between.
constexpr int Wall = 12;

/// What hides an object from the aim.
constexpr engine::LayerMask Obstacles = engine::MaskOf(engine::DefaultLayer, Wall);

}  // namespace game::layers
