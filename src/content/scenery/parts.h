#pragma once

#include "content/models/anchors.h"

// The pieces of the scenery. Each takes a node at the world's origin.
namespace content {

class SunFollower;

/// The height of kerbs, and so of lawns and roadside pavements.
constexpr float KerbHeight = 0.12f;

/// Roads, lot, pavements, lawns and what is painted on them, with the floor's collider.
void BuildGround(Node& node);
/// The canopy with the pump islands under it. Its slots are those of a shop ceiling.
engine::MeshRenderer& BuildCanopy(Node& node, SunFollower& lighting);
/// Street lamps, bus shelter, benches, pipework and the like.
void BuildStreetFurniture(Node& node, SunFollower& lighting);
/// Hedges and trees.
void BuildPlanting(Node& node);
/// Houses, hills and tunnels.
void BuildHorizon(Node& node);
void BuildClouds(Node& node, SunFollower& lighting);

}  // namespace content
