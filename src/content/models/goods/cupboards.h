#pragma once

#include "content/kit/model.h"
#include "game/catalogue/product_types.h"

namespace content {

/// One shelf. Its node lies on the board's middle and has colliders for the board and the panel behind it.
struct ShelfModel {
    Ref<Node> node;
    Vec2 area;        ///< For `AddSpots`.
    Ref<Node> price;  ///< On the front rail, which has room for a label of 0.2 x 0.07 m.
};

/// The origin is on the floor and the front faces -z. A child has the colliders of the frame, which leave the
/// shelves open to the aim.
struct CupboardModel {
    std::vector<ShelfModel> shelves;  ///< Saves count them in this order.
    Ref<Node> clientPosition;
    Ref<engine::MeshRenderer> footprint;  ///< The hint shown while it is moved; disabled at first.
};

CupboardModel BuildCupboard(Node& node, game::StorageType type);
int ShelfCount(game::StorageType type);
/// The frame alone, for pictures.
const Model& CupboardBody(game::StorageType type);

}  // namespace content
