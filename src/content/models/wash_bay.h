#pragma once

#include "content/models/signs.h"

namespace content {

/// The origin is the middle of the car, which drives through along +z.
struct WashBayModel {
    Ref<Node> console;  ///< What the player taps; the price tag and the gun hang on it.
    Ref<engine::MeshRenderer> consoleBody;
    PriceTag price;
    Plate gauge;  ///< A dark bar for the cleaning fluid.
    Ref<Node> gun;
    Ref<Node> arrow;  ///< This and the sign start hidden.
    Ref<Node> lowSupplySign;
    std::vector<Ref<Node>> brushes;  ///< Each may spin about its own up axis.
    Ref<Node> center;
    Ref<Node> clientPosition;
    Ref<Node> clientHelpPosition;
    Ref<Node> workerPosition;
    Ref<Node> workerHelpPosition;
};

WashBayModel BuildWashBay(Node& node);

}  // namespace content
