/*
 * Counts the station's goods in two independent tallies, one from the nodes in the scene and one
 * from the lists of shelves, boxes, shoppers and tills, and words the difference. Both tallies
 * build their keys with the same helpers, so equal goods meet under equal names. A good that has a
 * node but no list entry, or the reverse, shows up as a kind whose counts differ.
 */
#include "driver/goods.h"

#include <set>

#include "base/format.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/checkout/price_label.h"
#include "game/checkout/shop_product.h"
#include "game/environment/environment.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"

namespace driver {
namespace {

using base::Format;
using engine::Inactive;

constexpr const char* PriceTag = "price tag";
constexpr std::string_view ItemPrefix = "item ";

// A missing product still gets the item prefix, so such items are compared and enter the total of
// `CountItems`.
std::string ItemKind(const game::GeneralProduct* product) {
    return std::string(ItemPrefix) + (product ? product->GetName() : "of no product");
}

// The product and the contents are separate matters: a box that has run out but still knows its
// product is an "empty box Cola", one without a product an "empty box of nothing".
std::string BoxKind(const game::CardboxGeneral& box) {
    const game::GeneralProduct* product = box.GetProductData();
    return Format("{0}box {1}", box.HasProducts() ? "" : "empty ",
                  product ? product->GetName() : "of nothing");
}

/// The fuel lines and the car wash have tags too, which stand for no goods.
bool IsShelfTag(const game::PriceLabel& label) {
    return static_cast<bool>(label.GetNode().GetInParents<game::Shelf>());
}

game::Supermarket& Shop() {
    return *game::Environment::Instance()->Supermarket;
}

void CountShelves(GoodsCount& count) {
    for (const auto& cupboard : Shop().GetCupboards()) {
        for (const auto& shelf : cupboard->Shelves()) {
            // A shelf without a product type adds neither tag nor items. One with a type and 12
            // items adds 1 tag and 12 items.
            if (!shelf->CurrentProductType()) continue;
            count[PriceTag] += 1;
            count[ItemKind(shelf->CurrentProductType())] += static_cast<int>(shelf->Products().size());
        }
    }
}

void CountBoxes(GoodsCount& count) {
    for (const auto& box : game::Environment::Instance()->GetAllCardboxes()) {
        count[BoxKind(*box)] += 1;
        // Only a product box holds items; a piece of furniture in a box is data, not a node.
        if (const auto* items = dynamic_cast<const game::Cardbox*>(box.Get()))
            count[ItemKind(items->GetProductData())] += items->GetProductsNumber();
    }
}

/// A shopper's items stay in its bag while they lie on the counter, so each is counted once.
void CountSold(GoodsCount& count) {
    // Keyed by the item's address, not its product: a shopper with three colas in the bag, two of
    // them also on the counter, adds 3, not 5. Empty references are left out, since each entry is
    // dereferenced below.
    std::set<const game::ShopProduct*> sold;
    for (const auto& client : engine::Scene::Current().FindAll<game::StoreClient>(Inactive::Include)) {
        for (const auto& item : client->BoughtProducts())
            if (item) sold.insert(item.Get());
    }
    for (const auto& till : Shop().GetCheckouts()) {
        for (const auto& item : till->CheckoutedProducts())
            if (item) sold.insert(item.Get());
    }
    for (const game::ShopProduct* item : sold) count[ItemKind(item->ProductData())] += 1;
}

}  // namespace

// Inactive nodes count too, so an item that was merely hidden, but dropped from every list, still
// shows up as a difference.
GoodsCount CountGoodsInScene() {
    const engine::Scene& scene = engine::Scene::Current();
    GoodsCount count;
    for (const auto& item : scene.FindAll<game::ShopProduct>(Inactive::Include))
        count[ItemKind(item->ProductData())] += 1;
    for (const auto& box : scene.FindAll<game::CardboxGeneral>(Inactive::Include)) count[BoxKind(*box)] += 1;
    for (const auto& label : scene.FindAll<game::PriceLabel>(Inactive::Include)) {
        if (IsShelfTag(*label)) count[PriceTag] += 1;
    }
    return count;
}

GoodsCount CountListedGoods() {
    GoodsCount count;
    CountShelves(count);
    CountBoxes(count);
    CountSold(count);
    return count;
}

// Goes by the key's prefix: 24 "item Cola", 2 "box Cola" and 3 "price tag" make 24.
int CountItems(const GoodsCount& goods) {
    int items = 0;
    for (const auto& [kind, count] : goods) items += kind.starts_with(ItemPrefix) ? count : 0;
    return items;
}

// Compares the union of both key sets, so a kind known to one side only is reported with 0 for the
// other. That also makes the zero entries that `CountBoxes` leaves for emptied boxes harmless. The
// sorted set gives the message a fixed order.
std::string DescribeDifference(const GoodsCount& inScene, const GoodsCount& listed) {
    const auto amount = [](const GoodsCount& count, const std::string& kind) {
        const auto found = count.find(kind);
        return found == count.end() ? 0 : found->second;
    };
    std::set<std::string> kinds;
    for (const GoodsCount* count : {&inScene, &listed})
        for (const auto& [kind, _] : *count) kinds.insert(kind);
    std::string differences;
    for (const std::string& kind : kinds) {
        const int seen = amount(inScene, kind), held = amount(listed, kind);
        if (seen == held) continue;
        if (!differences.empty()) differences += ", ";
        differences += Format("{0} {1} in the scene, {2} listed", seen, kind, held);
    }
    return differences;
}

}  // namespace driver
