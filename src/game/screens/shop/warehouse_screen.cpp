/*
 * Shows the warehouse stock as two lists, products and furniture, and turns a chosen amount back
 * into boxes in the world. Each list is rebuilt from DataSaver, and every row gets a callback that
 * rebuilds its own list after a take. The product row holds the whole sequence of looking up,
 * choosing an amount, spawning and removing from stock; the furniture row changes it through the
 * virtual methods for lookup, box size, details and removal.
 */
#include "game/screens/shop/warehouse_screen.h"

#include <algorithm>

#include "base/log.h"
#include "engine/canvas/graphics.h"
#include "game/boxes/cardbox_general.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/product_data.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"
#include "game/utility/utils.h"

namespace game {

namespace {

void FillList(engine::Node& list, const engine::Template& rowTemplate,
              const std::vector<WarehouseProductSaveTable>& stocks, const std::function<void()>& afterTake) {
    // The old rows go first, because this also runs as a refresh and would otherwise list the
    // stock twice.
    Utils::CleanChildrens(list);
    for (const WarehouseProductSaveTable& stock : stocks) {
        engine::Instantiate(rowTemplate, &list)
            .Get<WarehouseProductElementUI>()
            ->InitializeWarehouseProductElement(stock, afterTake);
    }
}

/// The first of the boxes; empty when there is nowhere to put them.
engine::Ref<CardboxGeneral> SpawnBoxes(GeneralProduct& item, int amount, int perBox) {
    Environment& environment = *Environment::Instance();
    engine::Ref<CardboxGeneral> first;
    // Full boxes come first and the last one takes the rest: 25 items at 10 per box give 10, 10
    // and 5.
    for (int left = amount; left > 0; left -= perBox) {
        const auto box =
            environment.SpawnClosestSpawnerCardbox(item.CardboxTemplate(), &item, std::min(left, perBox));
        if (!box) break;
        if (!first) first = box;
    }
    return first;
}

}  // namespace

void WarehouseScreen::Show() {
    BaseUIScreen::Show();
    ShowWarehouseProducts();
    ShowWarehouseFurniture();
    PlayUi(UIClipType::SHOW_SHOP);
}

void WarehouseScreen::ShowWarehouseProducts() {
    const auto stocks = DataSaver::Instance()->GetWarehouseProducts();
    FillList(*_warehouseProductContentParent, _warehouseProductElementTemplate, stocks,
             [this] { ShowWarehouseProducts(); });
    // The notice is set on every refresh, so it appears as soon as the last product has been
    // taken.
    _emptyWarehouseInfoObject->SetActive(stocks.empty());
}

void WarehouseScreen::ShowWarehouseFurniture() {
    const auto stocks = DataSaver::Instance()->GetWarehouseFurniture();
    FillList(*_warehouseFurnitureContentParent, _warehouseFurnitureElementTemplate, stocks,
             [this] { ShowWarehouseFurniture(); });
    _furnitureEmptyWarehouseInfoObject->SetActive(stocks.empty());
}

void WarehouseProductElementUI::InitializeWarehouseProductElement(const WarehouseProductSaveTable& stock,
                                                                  std::function<void()> afterTake) {
    item = FindItem(stock.ProductId);
    // Leaving here keeps item null, which is what the button handlers test before they use the
    // row.
    if (!item) return base::LogError("null for itemId: {0}", stock.ProductId);
    _itemCount = stock.ProductCount;
    // Starts with one full box or whatever is left: with 12 per box, a stock of 50 offers 12 and a
    // stock of 5 offers 5. Furniture starts at 1.
    _itemAmountToTake = std::min(_itemCount, ItemsPerBox());
    _actionAfterItemTook = std::move(afterTake);
    _productSpriteImage->sprite = item->ProductSprite();
    _productNameText->SetText(Localized(item->GetName()));
    _productAmountInWarehouseText->SetText(base::ToText(_itemCount));
    ShowDetails();
}

void WarehouseProductElementUI::ChangeAmountToTake(bool decreaseAmount) {
    const int amount = _itemAmountToTake + (decreaseAmount ? -1 : 1);
    // The amount stays between 1 and the stock. It may exceed one box, since SpawnBoxes splits it.
    if (!item || amount < 1 || amount > _itemCount) return;
    _itemAmountToTake = amount;
    ShowDetails();
}

void WarehouseProductElementUI::OnTakeFromWarehouseClicked() {
    if (!item) return;
    // Stock is removed only after a box has appeared, so a take with no room for a box costs
    // nothing.
    if (const auto box = SpawnBoxes(*item, _itemAmountToTake, ItemsPerBox())) {
        RemoveFromStock(_itemAmountToTake);
        // Only the first box goes into the player's hands, and only if they are empty; further
        // boxes stay where they were spawned.
        if (!InteractionSystem::Instance()->GetGrabbedObject()) box->Grab(true);
        MainUi().WarehouseScreen->Hide();
    }
    // This must stay last: the callback clears and refills the list that holds this row, so the
    // row's members should not be used afterwards. It runs even when no box was spawned.
    _actionAfterItemTook();
}

GeneralProduct* WarehouseProductElementUI::FindItem(int id) const {
    return ProductManager::Instance()->GetProductData(id);
}

int WarehouseProductElementUI::ItemsPerBox() const {
    return item->AmountInBox();
}

void WarehouseProductElementUI::ShowDetails() {
    // The cast throws for an item that is not a ProductData. Furniture rows override this method
    // with an empty one and so never reach it.
    const auto& product = dynamic_cast<const ProductData&>(*item);
    _productAmountToTakeText->SetText(base::ToText(_itemAmountToTake));
    _productProducer->SetText(product.ProductProducerName());
    _storageDisplay->SetText(product.StorageTypeName());
}

void WarehouseProductElementUI::RemoveFromStock(int amount) {
    DataSaver::Instance()->RemoveWarehouseProduct(item->productId, amount);
}

GeneralProduct* WarehouseFurnitureElementUI::FindItem(int id) const {
    // Furniture ids are looked up in their own catalogue, so a row must use the template that
    // matches its list.
    return FurnitureManager::Instance()->GetFurnitureDataById(id);
}

void WarehouseFurnitureElementUI::RemoveFromStock(int amount) {
    DataSaver::Instance()->RemoveWarehouseFurniture(item->productId, amount);
}

}  // namespace game
