#pragma once

#include <string>

#include "content/kit/model.h"
#include "game/catalogue/product_types.h"

namespace content {

BOOST_DEFINE_ENUM_CLASS(Package, Box, Tray, Carton, Bag, Bottle, Can, Jar, Tub, Cup, Jug, Wedge, Punnet,
                        Glasses)

struct PackageLook {
    Package package;
    game::ShelfPlacingType grid;
    Color color;
    char32_t pictogram;
    std::string brand;
};

/// An item that stands on the origin with its label towards -z and fits its grid. It has one collider, a
/// coarse shape for the distance, and the one material that all items share.
Model MakePackage(const PackageLook& look);

}  // namespace content
