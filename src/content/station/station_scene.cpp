#include "content/station/station_scene.h"

#include "content/catalogue/catalogue.h"
#include "content/scenery/scenery.h"
#include "content/screens/interface.h"
#include "content/shop/shop.h"
#include "engine/scene/template.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace content {
namespace {

void Assemble(Node& root) {
    const Scenery scenery = BuildScenery(root.AddChild("Scenery"));
    // Hooks run in the tree's order, and the forecourt reads the shop's save as soon as it is created.
    Node& shopRoot = root.AddChild("Shop");
    const ShopParts shop = BuildShop(shopRoot, scenery, BuildForecourt(root));
    game::MainUIManager& screens = BuildInterface(root);

    // Last, so that everything else has started when it loads the save.
    auto& manager = root.AddChild("GameManager").Add<game::GameManager>();
    manager._gameData = &TheCatalogue().day;
    manager.levelUpDatas = TheCatalogue().levels;
    manager.VirtualCam = shop.camera;
    manager.mainUIManager = screens;
}

}  // namespace

void BuildStation() {
    engine::Instantiate({"Station", Assemble});
}

}  // namespace content
