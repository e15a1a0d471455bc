#pragma once

#include "content/kit/model.h"
#include "content/site_plan.h"

// Every `Build...` function of a model shapes it on the node that it is given, with the origin on the floor
// and the front towards -z, and returns the places that the game needs. What can be tapped is on the
// interactable layer, with its collider on that node.
namespace content {

/// A blank rectangle for text or a picture, around its node. It is read along the node's forward axis.
struct Plate {
    Ref<Node> node;
    Vec2 size;  ///< Metres.
};

inline Plate AddPlate(Node& parent, std::string name, Vec3 position, Vec2 size, Vec3 eulerAngles = {}) {
    return {parent.AddChild(std::move(name), position, eulerAngles), size};
}

/// A new child of `parent`, which must lie at the world's origin.
inline Node& Place(Node& parent, std::string name, const site::Spot& spot) {
    return parent.AddChild(std::move(name), spot.position, spot.EulerAngles());
}

}  // namespace content
