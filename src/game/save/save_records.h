// The records kept in a save. Their field names are part of the file format.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/catalogue/product_types.h"
#include "game/clock/game_time_span.h"

namespace game {

/// Where one piece of furniture stands.
struct FurnitureSaveTable {
    int FurnitureIndex = 0;   ///< The piece's own id, which also ends its key.
    int FurnitureTypeId = 0;  ///< The product id of its definition.
    glm::vec3 FurniturePosition;
    glm::vec3 FurnitureRotation;  ///< Euler angles in degrees.
};

/// A cupboard and what stands in it.
struct ShelfSaveTable : FurnitureSaveTable {
    struct ShelfProduct {
        int productDataId = 0;
        int productCount = 0;
        int shelfIndex = 0;
    };

    std::vector<ShelfProduct> Products;

    void AddProduct(int id, int count, int shelfIndex) { Products.push_back({id, count, shelfIndex}); }
};

/// A gym machine and its wear.
struct GymMachineSaveTable : FurnitureSaveTable {
    int UsesCountToBroke = 14;
    int UsesCountToDirty = 7;
};

/// A box on the floor or in the player's hands.
struct CardboxSaveTable {
    game::ProductType ProductType = game::ProductType::StoreProduct;
    int ProductTypeId = 0;
    int ProductsNumber = 0;
    glm::vec3 Position;
    glm::vec3 Rotation;  ///< Euler angles in degrees.
};

/// The warehouse's stock of one product or one kind of furniture.
struct WarehouseProductSaveTable {
    int ProductId = 0;
    int ProductCount = 0;
};

/// A delivery that comes by road.
struct DeliverySaveTable {
    static constexpr int NoDelivery = -1;

    int IncomingDeliveryOrderId = NoDelivery;
    float RemainTime = 0;  ///< Seconds until the tanker sets off.
    bool TankerOnRoad = false;
};

struct FuelDeliverySaveTable : DeliverySaveTable {};
struct CleaningFluidDeliverySaveTable : DeliverySaveTable {};

/// The player's settings.
struct SettingsSaveTable {
    bool MusicOff = false;
    bool SfxOff = false;
    bool DoubleJoystick = false;
    bool LowerResolution = false;
    float RotationSensitivity = 1;
};

/// A paid service and the game time for which it runs.
struct ActiveStoreServiceSaveTable {
    std::string ServiceID;
    GameTimeSpan Start;
    GameTimeSpan End;
};

}  // namespace game
