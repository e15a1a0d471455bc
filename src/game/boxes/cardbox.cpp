/*
 * Fills a box with one kind of product and moves its items one by one onto a shelf. `prod` is the
 * kind, while `products` holds the items still inside. `GetCanPlaceInfo` tells whether the front
 * item may go on a shelf, and `PlaceItem` then moves that same item, so the check belongs before
 * the move.
 */
#include "game/boxes/cardbox.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/shop_product.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/product_manager.h"
#include "game/shelving/shelf.h"
#include "game/sound/sound_engine.h"
#include "game/strings/localization_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// Items out of a box held below this height hop higher, by half of what is missing.
constexpr float ComfortableHeight = 1.2f;

std::string Refusal(const std::string& reason) {
    return TutorialManager::WrongColorPrefix + reason;
}

std::string FurnitureNameFor(StorageType type) {
    // A type without matching furniture falls back to its enum name, so the hint still has
    // something to show.
    const FurnitureData* furniture = FurnitureManager::Instance()->GetFurnitureByType(type);
    return furniture ? Localized(furniture->GetName()) : base::EnumName(type);
}

}  // namespace

void Cardbox::Init(GeneralProduct* product, int number) {
    CardboxGeneral::Init(product, number);
    // `product` must not be null, and a product of another type makes this reference cast throw
    // `std::bad_cast`.
    ProductData* data = &dynamic_cast<ProductData&>(*product);
    if (std::exchange(prod, data) != data) ProductChanged.Raise();
    // More items than spots are cut off: 12 items for 8 spots give 8.
    const int count = std::min(number, static_cast<int>(spots.size()));
    for (int item = 0; item < count; ++item) AddProductInstant(prod);
}

GeneralProduct* Cardbox::GetProductData() const {
    return prod;
}

engine::Ref<engine::Node> Cardbox::FindFirstFreeSpot() const {
    return FirstFreeSpot(spots, products);
}

void Cardbox::AddProductInstant(ProductData* product) {
    const auto spot = FindFirstFreeSpot();
    if (!spot) return;
    // Listeners hear only of a change of kind. During `Init` the kind is already set, so filling
    // the box raises nothing more.
    if (std::exchange(prod, product) != product) ProductChanged.Raise();
    ShopProduct& item = ProductManager::Instance()->SpawnProduct(product);
    item.Collider()->SetEnabled(false);
    item.PlaceOnSpot(*spot, ShopProduct::Location::InCardbox, 0, true, false);
    // All items take the rotation of the first spot, whichever spot they stand on. A free spot was
    // found above, so the list is not empty.
    item.GetNode().SetRotation(spots.front()->Rotation());
    products.emplace_back(item);
}

std::string Cardbox::GetInfo(InteractionSystem&) {
    if (!HasProducts()) return Localized("HINT_THROW_THE_BOX_TO_TRASH");
    return IsOpened() ? prod->GetDestinationLabel() : Localized("HINT_OPEN_THE_BOX");
}

ActionList Cardbox::GetAvailableActions(InteractionSystem& system) {
    ActionList actions = CardboxGeneral::GetAvailableActions(system);
    if (IsOpened() && HasProducts() && system.GetCurrentShelf()) {
        // Placing goes to the front of the list, ahead of the actions from the base class.
        actions.insert(actions.begin(), system.GetAction(ActionType::PLACE));
    }
    return actions;
}

std::optional<std::string> Cardbox::GetCanPlaceInfo(Shelf& shelf) {
    if (!HasProducts()) return Localized("HINT_NO_MORE_PRODUCTS");
    if (!shelf.GetNextSpot(prod)) return Refusal(Localized("HINT_NO_MORE_SPACE"));
    // An empty optional means the item may be placed. The wrong-choice sound belongs to the
    // refusals below; an empty box or a full shelf is refused silently.
    if (shelf.CanPlaceProduct(*products.front())) return std::nullopt;

    SoundEngine::Instance()->PlayUIClip(UIClipType::WRONG);
    if (shelf.HasProducts()) return Refusal(Localized("HINT_MUST_BE_SAME"));
    return Refusal(
        LocalizationManager::GetLocalizedString("HINT_CANNOT_PLACE", FurnitureNameFor(prod->storageType)));
}

void Cardbox::PlaceItem(Shelf& shelf) {
    // The spot is fetched before `AddProduct` changes the shelf. Without a product or a spot the
    // box stays as it is.
    const auto spot = HasProducts() ? shelf.GetNextSpot(prod) : nullptr;
    if (!spot) return;
    // Taken before the erase, which removes the box's entry while the item itself goes on to the
    // shelf.
    ShopProduct& item = *products.front();
    products.erase(products.begin());
    shelf.AddProduct(item, true);
    // A box at height 0.4 adds (1.2 - 0.4) / 2 = 0.4 to the shelf's own jump height. At 1.5 the
    // term would be negative, so it is cut to 0.
    const float hop =
        std::max(0.0f, (ComfortableHeight - GetNode().Position().y) / 2) + shelf.GetJumpHeight();
    item.PlaceOnSpot(*spot, ShopProduct::Location::OnShelf, hop, false, true);
}

}  // namespace game
