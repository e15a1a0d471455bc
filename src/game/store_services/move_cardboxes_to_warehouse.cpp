#include "game/store_services/move_cardboxes_to_warehouse.h"

#include "game/boxes/cardbox_general.h"
#include "game/catalogue/general_product.h"
#include "game/environment/environment.h"
#include "game/save/data_saver.h"

namespace game {
namespace {

std::vector<engine::Ref<CardboxGeneral>> MovableBoxes() {
    auto boxes = Environment::Instance()->GetAllCardboxes();
    std::erase_if(boxes, [](const auto& box) { return !box->GetProductData() || !box->CanMoveToWarehouse(); });
    return boxes;
}

void AddToWarehouse(const CardboxGeneral& box) {
    if (!box.HasProducts()) return;
    DataSaver& save = *DataSaver::Instance();
    const int id = box.GetProductData()->ProductId();
    if (box.GetProductType() == ProductType::Furniture) {
        save.AddWarehouseFurniture(id, box.GetProductsNumber());
    } else {
        save.AddWarehouseProduct(id, box.GetProductsNumber());
    }
}

}  // namespace

bool MoveCardboxesToWarehouse::CanRun() const {
    return !MovableBoxes().empty();
}

void MoveCardboxesToWarehouse::StartService() {
    for (const auto& box : MovableBoxes()) {
        AddToWarehouse(*box);
        box->TrashIt();
    }
    Environment::Instance()->SaveCardboxes(false);
}

}  // namespace game
