/*
 * Treats the shelves of all groups as one flat list and answers questions about stock by asking
 * the groups. Saved items are restored through positions in that list, while saving hands the
 * whole cupboard to the data saver. What the player may do depends on state: packing needs empty
 * shelves, a long click needs empty hands.
 */
#include "game/shelving/cupboard.h"

#include <algorithm>

#include "base/log.h"
#include "game/catalogue/furniture_data.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/shelving/shelf.h"
#include "game/shelving/shelves_list.h"

namespace game {

std::vector<engine::Ref<Shelf>> Cupboard::Shelves() const {
    std::vector<engine::Ref<Shelf>> shelves;
    for (const auto& part : ShelvesParts) std::ranges::copy(part->Shelves, std::back_inserter(shelves));
    return shelves;
}

StorageType Cupboard::GetStoredType() const {
    return FurnitureData()->storageType;
}

bool Cupboard::HasProducts() const {
    return std::ranges::any_of(ShelvesParts, &ShelvesList::HasProducts);
}

std::vector<ProductData*> Cupboard::GetAvailableProducts() const {
    std::vector<ProductData*> products;
    for (const auto& part : ShelvesParts)
        std::ranges::copy(part->GetAvailableProducts(), std::back_inserter(products));
    return products;
}

// `shelfIndex` counts across groups: with groups of 3 and 2 shelves, index 3 is the first shelf of
// the second group. Reordering groups or shelves would therefore send saved items elsewhere.
void Cupboard::AddProducts(int productId, int count, int shelfIndex) {
    const auto shelves = Shelves();
    ProductData* product = ProductManager::Instance()->GetProductData(productId);
    // Both checks come before the subscript and the spawn, so a rejected entry leaves the shelves
    // untouched.
    if (!product || shelfIndex < 0 || shelfIndex >= std::ssize(shelves)) {
        base::LogWarning("Skipping saved product {0} on shelf {1}: one of them is unknown", productId,
                         shelfIndex);
        return;
    }
    shelves[shelfIndex]->SpawnInitialProducts(product, count);
}

void Cupboard::SaveData(bool force) {
    DataSaver::Instance()->SaveShelf(*this, force);
}

bool Cupboard::SupportsLongClick() {
    return !InteractionSystem::Instance()->GetGrabbedObject();
}

ActionList Cupboard::GetAvailableActions(InteractionSystem& system) {
    ActionList actions = Furniture::GetAvailableActions(system);
    // Added to what the base class offers, and only once the last item is gone.
    if (!HasProducts()) actions.push_back(system.GetAction(ActionType::PACK));
    return actions;
}

}  // namespace game
