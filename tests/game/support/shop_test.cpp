/*
 * Gives shop tests short ways to find goods, read the screen and set a scene. The functions that
 * write to firstSave must be called before the game starts, as it boots from that save. Those that
 * ask the managers need a running game.
 */
#include "game/support/shop_test.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/traversal.h"
#include "game/furniture/furniture_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/save_slots.h"
#include "game/screens/actions_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/message_screen.h"

namespace tests {

using namespace game;

ProductData* ShopTest::Product(int id) {
    return ProductManager::Instance()->GetProductData(id);
}

FurnitureData* ShopTest::FurnitureKind(int id) {
    return FurnitureManager::Instance()->GetFurnitureDataById(id);
}

std::string ShopTest::Hint() {
    engine::Label& line = *MainUi().BottomMessageScreen->ActionName;
    return engine::IsOnShow(line.GetNode()) ? line.Text() : "";
}

std::vector<ActionType> ShopTest::OfferedActions() {
    std::vector<ActionType> actions;
    for (const auto& button : MainUi().ActionsScreen->ActionButtons) {
        // Hidden buttons stay in the list, so they are skipped before their action is read.
        if (engine::IsOnShow(button->GetNode())) actions.push_back(button->CurrentAction->actionType);
    }
    return actions;
}

SaveDatabase ShopTest::SaveOnDisk() {
    return save_slots::LoadNewest();
}

int ShopTest::CountOnDisk(const keys::List& list) {
    return SaveOnDisk().Open<int>(list.countEntry, list.countKey);
}

void ShopTest::StandAt(engine::Vec3 position) {
    Body().GetNode().SetWorldPose({position});
    // The camera has its own rotation, which would otherwise keep an earlier look up or down.
    Body().CameraTransform()->SetLocalRotation({});
}

CardboxGeneral& ShopTest::HoldBox(GeneralProduct* product, int count) {
    CardboxGeneral& box = Store().SpawnCardbox(product->cardboxTemplate, product, count);
    box.Grab(true);
    return box;
}

CardboxGeneral& ShopTest::HoldOpenBox(GeneralProduct* product, int count) {
    CardboxGeneral& box = HoldBox(product, count);
    Hands().PerformAction(ActionType::OPEN);
    return box;
}

void ShopTest::SaveStock(int productId, int count, int shelfIndex) {
    // The record is opened and added to, so several calls build up the stock of one rack in call
    // order.
    firstSave.Open<ShelfSaveTable>(keys::Shelves.entry, "Shelf_0").AddProduct(productId, count, shelfIndex);
}

void ShopTest::SavePrice(int productId, std::string price) {
    firstSave.Open<TextMap>(keys::Player, keys::ProductPrices)
        .Set(std::to_string(productId), std::move(price));
}

void ShopTest::SaveList(const keys::List& list, const std::vector<SaveValue>& records) {
    // Three records give a count of 3 and the keys 0 to 2 after the prefix. A later, shorter list
    // lowers the count but leaves the surplus records in place.
    firstSave.Set(list.countEntry, list.countKey, static_cast<int>(records.size()));
    for (std::size_t index = 0; index < records.size(); ++index) {
        firstSave.Set(list.entry, std::string(list.prefix) + std::to_string(index), records[index]);
    }
}

}  // namespace tests
