#pragma once

#include "engine/scene/layers.h"

/// What the scene's nodes are to rays, bodies and the pointer.
namespace content::layer {

constexpr int Default = engine::DefaultLayer;  ///< Solid things; they hide what is behind them from the aim.
constexpr int IgnoredByRays = 2;               ///< Triggers, the player and the fence round the lot.
constexpr int Interface = 5;
constexpr int Interactable = 6;
constexpr int Vehicle = 8;
constexpr int SeeThrough = 9;  ///< Solid things that people walk round and the aim passes through.
constexpr int SmallInteractable = 10;
constexpr int Floor = 11;
constexpr int Wall = 12;  ///< Only the shop's walls: furniture may stand where they surround it.
constexpr int PassiveInterface = 13;

}  // namespace content::layer
