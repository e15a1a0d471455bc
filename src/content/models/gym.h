#pragma once

#include <vector>

#include "base/enum.h"
#include "content/models/anchors.h"

namespace content {

BOOST_DEFINE_ENUM_CLASS(GymMachineKind, Treadmill, PushUpMat, DumbbellRack)

/// The node has the machine's one collider.
struct GymMachineModel {
    Ref<engine::MeshRenderer> body;
    Ref<engine::MeshRenderer> footprint;  ///< The hint shown while it is moved; disabled at first.
    std::vector<Ref<Node>> approaches;
    Ref<Node> trainingSpot;
    Ref<Node> accessory;  ///< The dumbbell that a client takes; empty for the other kinds.
    Ref<Node> warning;    ///< This and the two after it start hidden.
    Ref<Node> dirt;
    Ref<Node> damage;
};

GymMachineModel BuildGymMachine(Node& node, GymMachineKind kind);

/// A ring around the origin, without a collider.
void BuildGymBand(Node& node, Color color);

struct BandTableModel {
    Ref<Node> lookPoint;
    std::vector<Ref<Node>> approaches;
};

BandTableModel BuildBandTable(Node& node);

}  // namespace content
