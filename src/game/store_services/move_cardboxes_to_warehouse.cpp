/*
 * Stores movable boxes that hold products in the warehouse and trashes the empty ones. `CanRun`
 * and `StartService` share one filter, so the service is offered only when it has a box to handle.
 */
#include "game/store_services/move_cardboxes_to_warehouse.h"

#include "game/boxes/cardbox_general.h"
#include "game/boxes/warehouse.h"
#include "game/environment/environment.h"

namespace game {
namespace {

std::vector<engine::Ref<CardboxGeneral>> MovableBoxes() {
    auto boxes = Environment::Instance()->GetAllCardboxes();
    std::erase_if(boxes,
                  [](const auto& box) { return !box->GetProductData() || !box->CanMoveToWarehouse(); });
    return boxes;
}

}  // namespace

bool MoveCardboxesToWarehouse::CanRun() const {
    return !MovableBoxes().empty();
}

void MoveCardboxesToWarehouse::StartService() {
    // The loop walks a separate list, so boxes can leave the environment meanwhile.
    for (const auto& box : MovableBoxes()) {
        if (box->HasProducts()) {
            Warehouse::Store(*box);
        } else {
            box->TrashIt();
        }
    }
    // Saved once, after the last box has been dealt with.
    Environment::Instance()->SaveCardboxes(false);
}

}  // namespace game
