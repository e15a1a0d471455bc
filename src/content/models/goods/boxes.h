#pragma once

#include <optional>

#include "content/kit/model.h"
#include "engine/animation/animator.h"
#include "game/catalogue/product_types.h"

namespace content {

/// The box that items come in: its length along x, its height and its depth along z.
inline const Vec3 ItemBoxSize{0.5f, 0.29f, 0.36f};

/// The origin is the box's middle, and the node has its one collider.
struct BoxModel {
    Vec3 size;
    Ref<engine::Animator> flaps;  ///< Has the clips "Open" and "Close".
    std::vector<Ref<Node>> spots;
};

/// With a grid, a box for items; without, the larger box of a piece of furniture. Its sticker shows the icon
/// of whatever the `CardboxGeneral` on the node holds.
BoxModel BuildCardboardBox(Node& node, std::optional<game::ShelfPlacingType> grid);

}  // namespace content
