#pragma once

#include <array>
#include <vector>

#include "content/models/anchors.h"

namespace content {

/// The cashier stands at -z and looks along +z at the client.
struct CounterModel {
    Ref<engine::MeshRenderer> body;
    /// On the floor, tipped forward by the angle at which the whole counter is in view.
    Ref<Node> seat;
    Ref<Node> seatExit;
    std::vector<Ref<Node>> queue;  ///< Five, the pay spot first.
    std::vector<Ref<Node>> productSpots;
    Ref<Node> bag;     ///< A paper bag, hidden at first.
    Ref<Node> drawer;  ///< Where change comes from.
    Ref<Node> changePile;
    Ref<Node> cardSlot;
    Plate screen;          ///< The register's dark screen, 0.56 by 0.4.
    Plate terminalScreen;  ///< Pale.
    Ref<Node> paidSign;    ///< A green tick, hidden at first and made to be shown at a scale of 0.1.
    /// The bulbs that call for help at the pumps and at the wash. Each has one material slot.
    std::array<Ref<engine::MeshRenderer>, 2> helpLamps;
};

/// The node's own collider is the tappable one and may be switched off; a child keeps the counter solid.
CounterModel BuildCounter(Node& node);

}  // namespace content
