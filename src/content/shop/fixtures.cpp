/*
 * Places the shop's fixed equipment: the computer desk, the bin, the open sign, the delivery area
 * and the warehouse. For each one a model is built first, where it has one, and the game component
 * is then added to the node that should react and given the model's parts. BuildFixtures leaves
 * the computer, the sign and the delivery area in `parts`, where other builders can pick them up.
 */
#include "game/environment/fixtures.h"

#include "content/models/goods/boxes.h"
#include "content/models/shop_fixtures.h"
#include "content/models/signs.h"
#include "content/shop/parts.h"
#include "content/ui/world_signs.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/localized_label.h"
#include "engine/render/mesh_renderer.h"
#include "game/boxes/trash_bin.h"
#include "game/boxes/warehouse.h"
#include "game/environment/object_spawner.h"
#include "game/environment/open_shop.h"
#include "game/manager/game_manager.h"
#include "game/orders/delivery_yard.h"

namespace content {
namespace {

using game::ActionType;

// Closing has the same type as opening and differs only in its text.
const game::ActionData CloseShopAction{ActionType::OPEN_SHOP, "ACTION_CLOSE_SHOP"};
constexpr float HandOutRadius = 0.3f;
/// Between boxes side by side in the delivery yard, so that one put down touches none of its neighbours.
constexpr float BoxGap = 0.05f;

void Caption(const Plate& plate, std::string key) {
    engine::Label& label = ui::AddSignText(*plate.node, "Caption", plate.size, palette::White);
    // The text comes from the key through LocalizedLabel, so none is passed to the label itself.
    label.GetNode().Add<engine::LocalizedLabel>(engine::LocalizedString{std::move(key)});
}

// A face may carry several plates, and all of them get the same caption. The outline goes around
// this face's own renderer, so the open and closed faces are outlined separately.
game::PlateModel& BuildSignFace(const OpenSignModel::Face& face, const std::string& key) {
    for (const Plate& plate : face.captions) Caption(plate, key);
    auto& plate = face.node->Add<game::PlateModel>();
    plate.toOutline = face.renderer->GetNode();
    return plate;
}

game::OpenShop& BuildSign(Node& node) {
    const OpenSignModel model = BuildOpenSign(node);
    auto& sign = node.Add<game::OpenShop>();
    sign.defaultAction = ActionType::OPEN_SHOP;
    sign.interactionOnMouseUp = true;
    sign.closeAction = &CloseShopAction;
    sign.DestroyOutlineEachTime = true;
    sign.innerModelOpened = BuildSignFace(model.opened, "SIGN_OPEN");
    sign.innerModelClosed = BuildSignFace(model.closed, "SIGN_CLOSED");
    // The manager is looked up when the sign is turned, not while it is being built, so it need
    // not exist yet at this point.
    const auto refreshHint = [] { game::GameManager::Instance()->CheckShowMoreProductsInfo(true); };
    sign.OnOpen.Subscribe(&sign, refreshHint);
    sign.OnClose.Subscribe(&sign, refreshHint);
    return sign;
}

// Things appear around the spawner's own node, within the radius.
game::ObjectSpawner& BuildSpawner(Node& node, float radius) {
    auto& spawner = node.Add<game::ObjectSpawner>();
    spawner.SpawnCenter = node;
    spawner.SpawnRadius = radius;
    return spawner;
}

game::ObjectSpawner& BuildDeliveryArea(Node& parent) {
    auto& area = BuildSpawner(parent.AddChild("DeliveryArea", site::DeliveryDrop), site::DeliveryDropRadius);
    // The two corners are opposite ends of the fallback area. They hang under the parent, not
    // under the delivery area, because their positions are given in the parent's space.
    area.SaveAreaLeft = parent.AddChild("FallbackCorner", site::DeliveryFallback.min);
    area.SaveAreaRight = parent.AddChild("FallbackCorner", site::DeliveryFallback.max);
    auto& yard = area.GetNode().Add<game::DeliveryYard>();
    yard.Area = site::DeliveryYard;
    yard.EdgeTop = site::DeliveryYardEdgeTop;
    yard.Slope = site::DeliveryYardSlope;
    // The distance from one box's middle to the next. A box of 0.5 by 0.4 would give 0.55 by 0.45.
    yard.Pitch = Vec2(ItemBoxSize.x, ItemBoxSize.z) + BoxGap;
    return area;
}

void BuildStockroom(Node& node) {
    const WarehouseModel model = BuildWarehouse(node);
    // The zone takes the interaction, but the racks are what gets outlined.
    auto& warehouse = model.zone->Add<game::Warehouse>();
    warehouse.defaultAction = ActionType::OPEN_STORAGE;
    warehouse.ToOutline = model.racks->GetNode();
    Caption(model.caption, "SIGN_WAREHOUSE");
    BuildSpawner(*model.handOut, HandOutRadius);
}

}  // namespace

void BuildFixtures(Node& root, ShopParts& parts) {
    parts.computer = BuildDesk(Place(root, "Computer", site::Desk)).GetNode().Add<game::Computer>();
    parts.computer->defaultAction = ActionType::USE;
    parts.computer->interactionOnMouseUp = true;
    // The component goes on the body's node instead of the root that Place returns.
    BuildBin(Place(root, "Bin", site::Bin)).body->GetNode().Add<game::TrashBin>().defaultAction =
        ActionType::TRASH;
    parts.sign = BuildSign(Place(root, "OpenSign", site::OpenSign));
    parts.deliveryArea = BuildDeliveryArea(root);
    BuildStockroom(Place(root, "Warehouse", site::Warehouse));
}

}  // namespace content
