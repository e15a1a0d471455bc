#pragma once

#include "content/models/anchors.h"

namespace content {

/// A desk with its computer; all of it can be tapped. Returns what to outline.
engine::MeshRenderer& BuildDesk(Node& node);

struct BinModel {
    Ref<engine::MeshRenderer> body;
    Ref<Node> mouth;
};

BinModel BuildBin(Node& node);

/// The origin is the middle of the open gate.
struct WarehouseModel {
    /// Has a trigger on the interactable layer that fills the room behind the gate, and the racks to outline.
    Ref<Node> zone;
    Ref<engine::MeshRenderer> racks;
    Plate caption;      ///< Over the gate; dark.
    Ref<Node> handOut;  ///< In the air before the gate: a sphere of 0.5 around it is clear of the zone.
};

WarehouseModel BuildWarehouse(Node& node);

}  // namespace content
