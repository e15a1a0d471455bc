#pragma once

#include <vector>

#include "content/models/signs.h"

namespace content {

/// The island under a pump belongs to the scenery, so the pump's node can be hidden until it is bought.
struct PumpModel {
    /// Hide `node` to blank the row. `name` is dark, and so is `gauge`, a slim bar under it.
    struct Row {
        Ref<Node> node;
        Plate name;
        Plate gauge;
        PriceTag price;
    };

    Ref<engine::MeshRenderer> body;
    std::vector<Row> rows;
    Ref<Node> nozzle;  ///< With its hose, as it hangs on the pump.
    Ref<Node> hosePoint;
    Ref<Node> arrow;  ///< This and the two signs start hidden.
    Ref<Node> lowFuelSign;
    Ref<Node> noPriceSign;
    Ref<Node> clientPosition;
    Ref<Node> workerPosition;
    Ref<Node> workerHelpPosition;
};

/// `fuels` are indices into `FuelColors`, one for each row and at most three.
PumpModel BuildPump(Node& node, const std::vector<int>& fuels);

/// The plates are dark and lie under `display`.
struct CisternModel {
    Ref<engine::MeshRenderer> body;
    Ref<Node> display;
    Plate name;
    Plate gauge;  ///< A bar that fills to the right.
    Plate amount;
};

CisternModel BuildCistern(Node& node, int fuel);

}  // namespace content
