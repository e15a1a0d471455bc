#pragma once

#include "base/enum.h"

namespace game {

/// The kind of furniture a product must stand in.
BOOST_DEFINE_ENUM_CLASS(StorageType, Shelf, Fridge, Freezer, None, SunglassStand, WoodenBox, CoffeeRobot,
                        SandwichShelf)

/// The grid in which a product's items stand on a shelf: across, deep, high.
BOOST_DEFINE_ENUM_CLASS(ShelfPlacingType, Default_Front_4x3x1, Front_2x2x3, Front_3x2x1, Front_6x2x1,
                        Front_4x2x1, Front_5x1x2)

/// What a box or an order holds. The numbers are saved.
BOOST_DEFINE_ENUM_CLASS(ProductType, StoreProduct, Furniture)

}  // namespace game
