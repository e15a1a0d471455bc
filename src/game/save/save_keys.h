// Where each value lives in a save. Saves of every earlier build use these names, misspellings included.
#pragma once

#include <string_view>

#include "game/save/save_database.h"

namespace game::keys {

// The load counts a slot as good only if this entry is there, so a save without it is treated as
// damaged. The empty fallback save opens just this entry, and the checks on its keys let absent
// ones pass.
inline constexpr EntryName Player{"PlayerData", "Player"};

// May be absent, but if present it must be a float: any other type, an `UnknownValue` included,
// makes the load reject the whole slot and turn to another.
inline constexpr std::string_view Dollars = "Dollars";
// Like `Checkouts`, `StoreLevel` and `DayNumber`, this must be an int when present, or the slot
// counts as damaged.
inline constexpr std::string_view Premium = "Premium";
inline constexpr std::string_view Checkouts = "Checkouts";
inline constexpr std::string_view GameRuns = "GameRuns";
inline constexpr std::string_view StoreLevel = "StoreLevel";
inline constexpr std::string_view TutorialStep = "TutorialStep";
// The text lacks an "e" that the constant's name has. Correcting it would leave the value in
// existing saves unfound.
inline constexpr std::string_view StoreEnlargements = "StoreEnlargments";
inline constexpr std::string_view FuelOrders = "FuelOrders";
inline constexpr std::string_view FuelingHelp = "FuelingHelp";
inline constexpr std::string_view FuelingWithoutHelp = "FuelingWithoutHelp";
inline constexpr std::string_view WashingHelp = "WashingHelp";
inline constexpr std::string_view WashingWithoutHelp = "WashingWithoutHelp";

inline constexpr std::string_view ProductPrices = "ProductPrices";
inline constexpr std::string_view GymMachinesUsePrices = "GymMachinesUsePrices";
inline constexpr std::string_view FuelTypesPrices = "FuelTypesPrices";
inline constexpr std::string_view CleaningFluidsPrices = "CleaningFluidsPrices";

inline constexpr std::string_view ShopName = "ShopName";
inline constexpr std::string_view ShopOpened = "ShopOpened";
inline constexpr std::string_view DayTime = "DayTime";
inline constexpr std::string_view DayNumber = "DayNumber";
inline constexpr std::string_view LastCloseTime = "LastCloseTime";

inline constexpr std::string_view Licenses = "Licenses";
inline constexpr std::string_view GasPumpsUpgrades = "GasPumpsUpgrades";
inline constexpr std::string_view FuelSupplyLicenses = "FuelSupplyLicenses";

inline constexpr std::string_view Cisterns = "Cisterns";
inline constexpr std::string_view CleaningFluidsStates = "CleaningFluidsStates";
inline constexpr std::string_view FuelDelivery = "FuelDelivery";
inline constexpr std::string_view CleaningFluidDelivery = "CleaningFluidDelivery";

inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view AppRated = "AppRated";
inline constexpr std::string_view AppRateCooldown = "AppRateCooldown";
inline constexpr std::string_view LastRateAttempt = "LastRateAttempt";

// Also serves as the `countEntry` of `Orders`, so the number of current orders lies beside
// `DoneOrders`, apart from the order records.
inline constexpr EntryName OrderCounters{"Orders", "Orders"};
inline constexpr std::string_view DoneOrders = "DoneOrders";

inline constexpr EntryName StoreLook{"StoreLook", "StoreLookData"};

/// Each save written is numbered one above the save it follows, so that the newest slot can be told without
/// the stored index. Saves of earlier builds have no number.
inline constexpr EntryName SaveCount{"Save", "Save"};
// An int that ranks the slots at load, highest first: 7, 9 and 8 are taken as 9, 8, 7. A missing
// number counts as 0, so the next write stores 1; a negative one also leads to 1, and `INT_MAX`
// stays as it is.
inline constexpr std::string_view SaveNumber = "SaveNumber";

/// Records under the keys `prefix` + 0, 1, 2 and so on, with their count.
struct List {
    // May equal `entry`, in which case the count and the records share one entry and `countKey`
    // must differ from every record's key.
    EntryName countEntry;
    std::string_view countKey;
    EntryName entry;
    std::string_view prefix;
};

inline constexpr List Shelves{{"Shelves", "Shelves"}, "ShelvesNumber", {"Shelves", "Shelves"}, "Shelf_"};
inline constexpr List GymMachines{
    {"GymMachines", "GymMachines"}, "GymMachinesNumber", {"GymMachines", "GymMachines"}, "GymMachine_"};
inline constexpr List Cardboxes{
    {"Cardboxes", "Cardboxes"}, "CardboxNumber", {"Cardboxes", "Cardboxes"}, "Cardbox_"};
// The count and the records lie in different entries of the "Orders" table: "CurrentOrders" in
// "Orders", "Order_0" onwards in "OrdersList".
inline constexpr List Orders{OrderCounters, "CurrentOrders", {"Orders", "OrdersList"}, "Order_"};
inline constexpr List Services{{"StoreServices", "StoreServices"},
                               "ActiveStoreServicesNumber",
                               {"StoreServices", "ActiveStoreServicesList"},
                               "ActiveStoreService_"};

/// Records under the keys `prefix` + product id.
struct Stock {
    EntryName entry;
    // The number after it is an id, not a position, so keys can have gaps: product 12 is under
    // "Product_12" whether or not there is a "Product_11".
    std::string_view prefix;
};

inline constexpr Stock WarehouseProducts{{"Warehouse", "WarehouseProducts"}, "Product_"};
inline constexpr Stock WarehouseFurniture{{"Warehouse", "WarehouseFurniture"}, "Furniture_"};

}  // namespace game::keys
