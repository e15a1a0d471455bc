/*
 * Moves goods from boxes into the saved stock, on contact with the zone or by a direct call of
 * Store, and opens the stock list on interaction. Store books the goods first, then removes the
 * box and saves the boxes anew.
 */
#include "game/boxes/warehouse.h"

#include "engine/physics/collider.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/general_product.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

constexpr float VanishSeconds = 0.15f;

}  // namespace

void Warehouse::Store(CardboxGeneral& box) {
    // Book must stay last: it changes the stock, so it may run only once the other checks have
    // passed.
    if (!box.CanMoveToWarehouse() || box.IsPendingDestroy() || !Book(box)) return;
    box.Vanish(VanishSeconds);
    // No file may hold both the stock and its box.
    Environment::Instance()->SaveCardboxes(false);
}

bool Warehouse::Book(const CardboxGeneral& box) {
    if (!box.HasProducts()) return false;
    const int id = box.GetProductData()->ProductId();
    if (box.GetProductType() == ProductType::Furniture) {
        DataSaver::Instance()->AddWarehouseFurniture(id, box.GetProductsNumber());
    } else {
        DataSaver::Instance()->AddWarehouseProduct(id, box.GetProductsNumber());
    }
    return true;
}

void Warehouse::OnInteractionAction(InteractionSystem&) {
    MainUi().ShowWarehouse();
}

void Warehouse::OnTriggerEnter(engine::Collider& other) {
    if (const auto box = other.GetNode().GetInParents<CardboxGeneral>()) Store(*box);
}

}  // namespace game
