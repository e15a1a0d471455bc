/*
 * Builds saves in memory by loading the shipped save text and overwriting entries in it, for a
 * driver that starts games from them. FullStationSave starts from ReturningPlayerSave and passes
 * one SaveDatabase through helpers that unlock, price, stock and staff the station. Lists such as
 * shelves and boxes are stored as numbered records beside a count, so what writes them has to keep
 * the two in step. UseAsFirstSave turns a finished save back into text under the name the shipped
 * one is loaded by, and ItemsInCupboards counts goods in the running game instead of in a save.
 */
#include "driver/saves.h"

#include <algorithm>

#include "base/error.h"
#include "base/format.h"
#include "base/numbers.h"
#include "content/catalogue/catalogue.h"
#include "content/models/goods/boxes.h"
#include "content/models/goods/cupboards.h"
#include "content/site_plan.h"
#include "engine/storage/resources.h"
#include "game/environment/environment.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"

namespace driver {
namespace {

namespace keys = game::keys;
namespace site = content::site;
using content::TheCatalogue;
using engine::Vec3;
using game::SaveDatabase;

constexpr const char* InitialSave = "supermarket_save";

// Index 4 writes the record under the prefix plus "4" and sets the count to 5. The count is
// overwritten on each call, so callers go up from 0 without gaps; if they add nothing, the count
// already in the save stays.
void AddToList(SaveDatabase& save, const keys::List& list, int index, game::SaveValue record) {
    save.Set(list.entry, std::string(list.prefix) + std::to_string(index), std::move(record));
    save.Set(list.countEntry, list.countKey, index + 1);
}

// These maps hold text on both sides: the id and the number are both turned into strings.
void SetNumber(SaveDatabase& save, std::string_view map, int id, float number) {
    save.Open<game::TextMap>(keys::Player, map).Set(std::to_string(id), base::ToText(number));
}

template <class Definitions>
std::vector<int> IdsOf(const Definitions& definitions) {
    std::vector<int> ids;
    for (const auto& definition : definitions) ids.push_back(definition.ProductId());
    return ids;
}

// Sets progress to the ends of the catalogue's own lists, so a level or section added there is
// unlocked without a change here.
void UnlockEverything(SaveDatabase& save) {
    const content::Catalogue& catalogue = TheCatalogue();
    int checkouts = 0;
    // Each level holds only the checkouts that it adds, so the total is their sum: levels with 1,
    // 0 and 1 would give 2.
    for (const game::LevelUpData& level : catalogue.levels) checkouts += level.checkoutsForLevel;
    save.Set(keys::Player, keys::Checkouts, checkouts);
    save.Set(keys::Player, keys::StoreLevel, static_cast<int>(catalogue.levels.size()));
    save.Set(keys::Player, keys::StoreEnlargements, static_cast<int>(catalogue.sections.size()));
    save.Set(keys::Player, keys::Licenses, IdsOf(catalogue.productLicenses));
    save.Set(keys::Player, keys::FuelSupplyLicenses, IdsOf(catalogue.fuelLicenses));
    save.Set(keys::Player, keys::GasPumpsUpgrades, IdsOf(catalogue.pumpUpgrades));
    for (const std::string_view done : {keys::FuelOrders, keys::FuelingHelp, keys::FuelingWithoutHelp,
                                        keys::WashingHelp, keys::WashingWithoutHelp}) {
        save.Set(keys::Player, done, 1);
    }
}

void PriceAndFillEverything(SaveDatabase& save) {
    const content::Catalogue& catalogue = TheCatalogue();
    for (const game::ProductData& product : catalogue.products)
        SetNumber(save, keys::ProductPrices, product.ProductId(), product.MarketPrice());
    SetNumber(save, keys::ProductPrices, catalogue.wash.ProductId(), catalogue.wash.MarketPrice());
    // Fuels and cistern capacities are matched by position, so the two lists must keep the same
    // order and there must be a capacity for each fuel.
    for (std::size_t index = 0; index < catalogue.fuels.size(); ++index) {
        const game::FuelType& fuel = catalogue.fuels[index];
        SetNumber(save, keys::FuelTypesPrices, fuel.ProductId(), fuel.MarketPrice);
        SetNumber(save, keys::Cisterns, fuel.ProductId(), catalogue.cisternCapacities[index]);
    }
    for (const game::CleaningFluidType& fluid : catalogue.cleaningFluids)
        SetNumber(save, keys::CleaningFluidsStates, fluid.ProductId(), fluid.maxCapacity);
}

/// Rows that stand back to back on both sides of a middle aisle, those nearest the door first.
std::vector<site::Spot> CupboardPlaces() {
    constexpr int PerHalfRow = 4;
    // Columns stand at 1.6, 2.83, 4.06 and 5.29 from the middle, mirrored by `side`, which leaves
    // the aisle around x = 0 open.
    constexpr float FirstColumn = 1.6f, ColumnPitch = 1.23f, HalfDepth = 0.27f;
    std::vector<site::Spot> places;
    const auto addHalfRow = [&](float side, float z, float yaw) {
        for (int column = 0; column < PerHalfRow; ++column)
            places.push_back({{side * (FirstColumn + ColumnPitch * static_cast<float>(column)), 0, z}, yaw});
    };
    // Two half rows 0.54 apart with opposite yaw, which makes 8 places per island.
    const auto addIsland = [&](float side, float z) {
        addHalfRow(side, z - HalfDepth, 0);
        addHalfRow(side, z + HalfDepth, 180);
    };
    // Each section adds an island on both sides, 16 places. StockTheShop fills places in the order
    // they are pushed here, so changing that order changes which parts of the shop stay empty when
    // there are few items.
    for (int section = 0; section < site::SectionCount; ++section) {
        for (const float side : {1.f, -1.f})
            addIsland(side, site::ShopBaseDepth + site::SectionDepth * static_cast<float>(section) + 0.2f);
    }
    // The far end takes a single row on each side, all turned the same way, instead of islands.
    for (const float side : {1.f, -1.f}) addHalfRow(side, site::ShopFullDepth - 0.4f, 0);
    addIsland(1, site::ShopBaseDepth - site::SectionDepth + 0.2f);
    return places;
}

/// One of every kind, then racks with a fridge among them now and then.
const game::FurnitureData& KindOfCupboard(std::size_t index) {
    constexpr std::size_t FridgeEvery = 5;
    const auto& kinds = TheCatalogue().furniture;
    // Past the list of kinds, the comparison itself is the index: true picks kinds[1] and false
    // kinds[0]. With 4 kinds, index 4 gives kinds[0], 5 gives kinds[1], 6 to 9 give kinds[0] and
    // 10 gives kinds[1]. The first two entries of the catalogue's furniture therefore matter here.
    return kinds[index < kinds.size() ? index : index % FridgeEvery == 0];
}

/// Deals the catalogue's products out in turn, each to the furniture that it belongs in.
class ProductDealer {
public:
    const game::ProductData& Next(game::StorageType type) {
        const auto& products = TheCatalogue().products;
        // A type asked for the first time starts at 0. The position only grows and is wrapped when
        // it is used, and the search relies on at least one product having the type.
        std::size_t& next = nextOfType[type];
        while (products[next % products.size()].storageType != type) ++next;
        // Stepping past the product makes the next call go on behind it. If products 0 and 2 of
        // three match, the calls give 0, 2, then 0 again.
        return products[next++ % products.size()];
    }

private:
    std::map<game::StorageType, std::size_t> nextOfType;
};

// Opens only as many cupboards as the items need and gives each shelf one product, at most one box
// of it. With 50 items left and boxes of 24, three shelves take 24, 24 and 2.
void StockTheShop(SaveDatabase& save, int items) {
    const std::vector<site::Spot> places = CupboardPlaces();
    ProductDealer dealer;
    for (int index = 0; items > 0; ++index) {
        // Checked before the place is read. By now `items` holds only what is left over, which is
        // the number the message reports.
        if (index == std::ssize(places))
            throw base::ArgumentException(
                base::Format("The shop has no room for the last {0} items.", items));
        const game::FurnitureData& kind = KindOfCupboard(index);
        game::ShelfSaveTable cupboard{
            {index, kind.ProductId(), places[index].position, places[index].EulerAngles()}};
        for (int shelf = 0; shelf < content::ShelfCount(kind.storageType) && items > 0; ++shelf) {
            const game::ProductData& product = dealer.Next(kind.storageType);
            const int count = std::min(items, product.AmountInBox());
            cupboard.AddProduct(product.ProductId(), count, shelf);
            items -= count;
        }
        AddToList(save, keys::Shelves, index, std::move(cupboard));
    }
}

void LayOutBoxes(SaveDatabase& save) {
    constexpr int Boxes = 30, PerRow = 5;
    constexpr float Pitch = 0.72f;
    // Centres 5 columns and 6 rows on the pad: box 0 lies at -1.44 and -1.8 from its middle, box
    // 29 at +1.44 and +1.8.
    const Vec3 corner = site::DeliveryPad + Vec3(-2 * Pitch, 0.25f, -2.5f * Pitch);
    for (int index = 0; index < Boxes; ++index) {
        // Box and product share the index, so every box holds a different catalogue entry and the
        // catalogue needs at least 30.
        const game::ProductData& product = TheCatalogue().products[index];
        AddToList(
            save, keys::Cardboxes, index,
            game::CardboxSaveTable{.ProductTypeId = product.ProductId(),
                                   .ProductsNumber = product.AmountInBox(),
                                   .Position = corner + Pitch * Vec3(index % PerRow, 0, index / PerRow)});
    }
}

void HireAllWorkers(SaveDatabase& save) {
    // The save must already hold the time of day as a float, since the result is dereferenced
    // unchecked.
    const float morning = *save.Find<float>(keys::Player, keys::DayTime);
    int index = 0;
    for (const auto& service : TheCatalogue().services) {
        if (service->ServiceType != game::StoreServiceType::TimeBasedService) continue;
        // The index moves on only for services that are added, which keeps the list free of gaps.
        // Each one runs from day 0 to the same time on day 1.
        AddToList(save, keys::Services, index++,
                  game::ActiveStoreServiceSaveTable{service->ServiceID, {0, morning}, {1, morning}});
    }
}

}  // namespace

SaveDatabase ReturningPlayerSave() {
    constexpr int BeyondTheTutorial = 100;
    // Needs the runtime to be up and the resource to be present, as value() is taken directly.
    SaveDatabase save = game::ReadSave(engine::LoadTextResource(InitialSave).value());
    save.Set(keys::Player, keys::GameRuns, 1);
    save.Set(keys::Player, keys::TutorialStep, BeyondTheTutorial);
    save.Set(keys::Player, keys::AppRated, true);
    return save;
}

SaveDatabase FullStationSave(int items) {
    SaveDatabase save = ReturningPlayerSave();
    save.Set(keys::Player, keys::Dollars, 8000.f);
    save.Set(keys::Player, keys::Premium, 80);
    save.Set(keys::Player, keys::ShopName, std::string("Sunny Mile"));
    save.Set(keys::Player, keys::ShopOpened, true);
    UnlockEverything(save);
    PriceAndFillEverything(save);
    StockTheShop(save, items);
    LayOutBoxes(save);
    HireAllWorkers(save);
    return save;
}

void UseAsFirstSave(const SaveDatabase& save) {
    // This is the name ReturningPlayerSave loads, so build the save before this call if it is to
    // rest on the shipped one.
    engine::AddResource(InitialSave, game::WriteSave(save));
}

// Needs a running game whose environment has its supermarket. Every entry in a shelf's products
// counts as one item.
int ItemsInCupboards() {
    std::size_t items = 0;
    for (const auto& cupboard : game::Environment::Instance()->Supermarket->GetCupboards()) {
        for (const auto& shelf : cupboard->Shelves()) items += shelf->Products().size();
    }
    return static_cast<int>(items);
}

void LayOutRowsOfBoxes(game::SaveDatabase& save, int boxes) {
    constexpr int PerRow = 31, Rows = 5, PerLayer = PerRow * Rows;
    /// Between the middles of boxes side by side, and of one behind the other.
    constexpr float Across = 0.55f, Along = 0.45f;
    /// From the exit lane's middle to the rows, and from the fence on the lot's south side to the first box's
    /// middle. A car that turns to the westmost pump swings out to about 0.6 m from the rows' far side.
    constexpr float FromTheLane = 1.5f, FromTheFence = 0.5f;
    const Vec3 box = content::ItemBoxSize;
    // Half the box's height puts the bottom of the first layer at height 0.
    const Vec3 corner{site::ExitLaneX + FromTheLane + box.x / 2, box.y / 2, site::Lot.min.z + FromTheFence};
    const game::ProductData& product = content::TheCatalogue().products.front();
    const int* saved = save.Find<int>(game::keys::Cardboxes.countEntry, game::keys::Cardboxes.countKey);
    // New boxes go behind those already in the save. `count` numbers the records while `index`
    // sets the places, so the layout starts at the corner however many boxes came before.
    int count = saved ? *saved : 0;
    for (int index = 0; index < boxes; ++index, ++count) {
        // Fills across the five rows first, then along, then up. Box 154 ends the first layer at
        // 2.2 across and 13.5 along; box 160 has spot 5 in the second layer, so 0 across and 0.45
        // along.
        const int spot = index % PerLayer;
        const Vec3 at = corner + Vec3(Across * static_cast<float>(spot % Rows),
                                      box.y * static_cast<float>(index / PerLayer),
                                      Along * static_cast<float>(spot / Rows));
        save.Set(game::keys::Cardboxes.entry,
                 std::string(game::keys::Cardboxes.prefix) + std::to_string(count),
                 game::CardboxSaveTable{.ProductTypeId = product.ProductId(),
                                        .ProductsNumber = product.AmountInBox(),
                                        .Position = at});
    }
    save.Set(game::keys::Cardboxes.countEntry, game::keys::Cardboxes.countKey, count);
}

}  // namespace driver
