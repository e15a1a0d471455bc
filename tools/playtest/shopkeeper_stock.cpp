// How the shopkeeper fills the shop and makes it grow.
#include "content/site_plan.h"
#include "driver/chores_office.h"
#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/environment.h"
#include "game/orders/orders_manager.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"

namespace playtest {
namespace {

using namespace game;
using engine::Vec3;

/// Kept back for the next load of fuel whenever the station grows.
constexpr float Reserve = 100;

/// How the shelves stand.
struct Survey {
    // Items on the shelves, summed over all shelves that carry the product. Boxes and orders are
    // not in it; CountSpare has those.
    std::map<const ProductData*, int> stock;
    std::map<const ProductData*, int> room;  ///< Beside the product's own items.
    std::map<StorageType, int> emptyShelves;
    /// The empty ones that are left when every licensed product has one of its own.
    std::map<StorageType, int> spareShelves;

    Survey() {
        for (const auto& cupboard : Shop().GetCupboards()) {
            for (const auto& shelf : cupboard->Shelves()) Count(*shelf, cupboard->GetStoredType());
        }
        // Must follow the count of all shelves. With three empty shelves of a type and two
        // unlocked products of that type without stock, one is spare. With one empty shelf the
        // result is -1, which OrderFurniture reads as a shortage.
        spareShelves = emptyShelves;
        for (const ProductData& product : TheCatalogue().products)
            spareShelves[product.storageType] -= product.IsUnlocked() && stock[&product] == 0;
    }

    void Count(const Shelf& shelf, StorageType type) {
        const ProductData* product = shelf.CurrentProductType();
        const int items = static_cast<int>(shelf.Products().size());
        if (product) {
            stock[product] += items;
            // A shelf is reckoned to hold one box of its product. For boxes of 12, shelves with 5
            // and 9 items give room for 7 + 3 = 10.
            room[product] += product->AmountInBox() - items;
        } else {
            ++emptyShelves[type];
        }
    }

    bool HasRoomFor(const ProductData& product, int items) {
        // A product with no stock may claim any empty shelf, as one was set aside for it. A
        // product already on show may spread only to a spare one, or it would take the place of a
        // product that has none.
        const auto& vacancies = stock[&product] == 0 ? emptyShelves : spareShelves;
        const auto vacant = vacancies.find(product.storageType);
        return room[&product] >= items || (vacant != vacancies.end() && vacant->second > 0);
    }
};

/// Against the side walls, with the direction of the wall; nothing when the shop is full.
std::optional<std::pair<Vec3, Vec3>> FreeWallPlace() {
    namespace site = content::site;
    constexpr float Pitch = 1.5f, OffWall = 0.55f, PastTheBin = 2.4f, PastTheDesk = 8.2f;
    // Grows with each enlargement bought, so new places appear at the far end and the earlier ones
    // stay where they were.
    const float depth =
        site::ShopBaseDepth + site::SectionDepth * static_cast<float>(Save().GetStoreEnlargements());
    for (const auto& [side, first] : {std::pair(1.f, PastTheBin), {-1.f, PastTheDesk}}) {
        // The last place keeps more than 0.9 from the back wall. At a depth of 10, the first wall
        // offers 2.4, 3.9, 5.4, 6.9 and 8.4, and the other only 8.2.
        for (float z = first; z < depth - Pitch * 0.6f; z += Pitch) {
            const Vec3 place(side * (site::ShopHalfWidth - OffWall), 0, z);
            const auto isNear = [&](const auto& piece) {
                // Less than the pitch of 1.5, so a cupboard standing on one place does not block
                // its neighbours, while one set down slightly off still counts.
                return glm::distance(piece->GetNode().Position(), place) < 1;
            };
            if (std::ranges::none_of(Shop().GetCupboards(), isNear))
                return std::pair(place, Vec3(side, 0, 0));
        }
    }
    return std::nullopt;
}

/// Something for sale that makes the station grow.
struct Offer {
    std::string name;
    float price;
    // For a licence this holds a reference to the catalogue's entry, so the offer must not outlive
    // the catalogue.
    std::function<void(driver::Player&)> buy;
};

// Lists what is still locked and already open to the player. Money is not looked at here; Expand
// does that for the cheapest.
std::vector<Offer> OpenOffers() {
    std::vector<Offer> offers;
    const auto addLicenses = [&](std::string_view kind, const auto& licenses) {
        for (const LicenseData& license : licenses) {
            if (license.IsUnlocked() || !license.HasRequiredStoreLevel()) continue;
            offers.push_back({base::Format("{0} licence {1}", kind, license.LicenseId() + 1),
                              license.unitPrice,
                              [&](driver::Player& player) { driver::BuyLicense(player, license); }});
        }
    };
    addLicenses("product", TheCatalogue().productLicenses);
    addLicenses("fuel", TheCatalogue().fuelLicenses);
    for (const GasPumpUpgrade& pump : TheCatalogue().pumpUpgrades) {
        if (!pump.IsUnlocked() && pump.IsAvailableToBuy())
            offers.push_back({"another pump", pump.unitPrice, driver::BuyNextPump});
    }
    for (const SectionData& section : TheCatalogue().sections) {
        if (!section.IsUnlocked() && section.IsAvailable())
            offers.push_back(
                {base::Format("section {0}", section.sectionId + 1), section.price, driver::BuyNextSection});
    }
    return offers;
}

}  // namespace

bool Shopkeeper::ShelveBox() {
    Survey shelves;
    for (const ProductData& product : TheCatalogue().products) {
        const auto box = driver::FindBoxOf(product);
        // The whole box must fit, counted by what is left in it. A box that does not fit is passed
        // over, so it cannot hold up other goods.
        if (!box || !shelves.HasRoomFor(product, box->GetProductsNumber())) continue;
        driver::LeaveTill(Player());
        driver::Restock(Player(), product);
        return true;
    }
    return false;
}

bool Shopkeeper::OrderGoods() {
    constexpr std::size_t MostOrders = 4, CrowdedPad = 8;
    if (OrdersManager::Instance()->Orders().size() >= MostOrders) return false;
    Survey shelves;
    const ProductData* scarcest = nullptr;
    for (const ProductData& product : TheCatalogue().products) {
        // A product with anything boxed or on order is left out, which keeps repeated rounds from
        // piling up orders for it.
        if (!product.IsUnlocked() || CountSpare(product) > 0) continue;
        // Half a box of room is enough to order, but ShelveBox wants room for all of it. With
        // boxes of 12, an order goes out at 6 free, and the box may wait until more has sold.
        if (!shelves.HasRoomFor(product, product.AmountInBox() / 2)) continue;
        if (!scarcest || shelves.stock[&product] < shelves.stock[scarcest]) scarcest = &product;
    }
    // Each line of an order waits its turn, so it pays to take more than one box.
    const int boxes = Environment::Instance()->GetAllCardboxes().size() < CrowdedPad ? 2 : 1;
    // With 7 boxes about, two are ordered; from 8 on, just one. The money must cover the full
    // number.
    if (!scarcest || !Save().HasEnoughMoney(scarcest->GetBoxPrice() * static_cast<float>(boxes)))
        return false;
    driver::OrderBoxes(Player(), *scarcest, boxes);
    return true;
}

bool Shopkeeper::UnpackFurniture() {
    // The place is settled before a box is touched, so the player never picks up furniture that
    // has nowhere to go.
    const auto place = habits.expands ? FreeWallPlace() : std::nullopt;
    for (const FurnitureData& kind : TheCatalogue().furniture) {
        if (!place || !driver::FindBoxOf(kind)) continue;
        driver::LeaveTill(Player());
        driver::FetchBox(Player(), kind);
        driver::UnpackFurniture(Player(), place->first, place->second);
        return true;
    }
    return false;
}

bool Shopkeeper::OrderFurniture() {
    const auto& kinds = TheCatalogue().furniture;
    // A piece that is boxed or on order blocks the next order, because the survey cannot see it
    // yet and would report the same shortage again.
    if (!habits.expands || !FreeWallPlace() || std::ranges::any_of(kinds, CountSpare)) return false;
    Survey shelves;
    for (const FurnitureData& kind : kinds) {
        if (shelves.spareShelves[kind.storageType] >= 0 || !Save().HasEnoughMoney(kind.unitPrice + Reserve))
            continue;
        driver::OrderBoxes(Player(), kind);
        return true;
    }
    return false;
}

bool Shopkeeper::Expand() {
    const std::vector<Offer> offers = habits.expands ? OpenOffers() : std::vector<Offer>();
    // Without the habit, or with nothing on offer, the list is empty and this is its end, which
    // has to be ruled out before the price is read. A cheapest offer of 300 is bought once there
    // is money for 400.
    const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
    if (cheapest == offers.end() || !Save().HasEnoughMoney(cheapest->price + Reserve)) return false;
    cheapest->buy(Player());
    // Raised after the purchase. The name belongs to the local list, so a listener that keeps it
    // must copy it.
    Bought.Raise(cheapest->name);
    return true;
}

}  // namespace playtest
