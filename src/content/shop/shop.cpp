/*
 * Puts the shop together under one root, in an order in which each step finds what it needs.
 * BuildShop passes one ShopParts through the builders, which fill it and read from it what earlier
 * ones left there. The managers are fed from the catalogue and from ShopDefinitions, largely by
 * pointer, so both must outlive them. The building comes from the scenery, and the supermarket
 * takes over its walls, its sign and its door.
 */
#include "content/shop/shop.h"

#include <deque>

#include "base/text.h"
#include "content/catalogue/catalogue.h"
#include "content/models/gym.h"
#include "content/scenery/daylight.h"
#include "content/scenery/skins.h"
#include "content/shop/parts.h"
#include "content/ui/world_signs.h"
#include "engine/canvas/graphics.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/environment/object_spawner.h"
#include "game/furniture/furniture_manager.h"
#include "game/gym/gym_band.h"
#include "game/gym/gym_machine_manager.h"
#include "game/orders/delivery_yard.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/skins/store_skin_manager.h"
#include "game/strings/localization_manager.h"
#include "game/strings/quality_manager.h"
#include "game/supermarket/supermarket.h"

namespace content {
namespace {

/// Far enough that the longest piece clears the player whichever way it is turned.
constexpr float UnpackingDistance = 1.7f;

/// The definitions that need no numbers from the catalogue.
struct ShopDefinitions {
    // A deque keeps its elements in place when it grows at the end, so pointers to the skins, such
    // as the skin manager holds, stay good.
    std::deque<game::StoreSkinDataSO> skins;
    game::GymMachineLicenseData gymLicense;

    // Makes SkinsPerSurface skins for each surface, number 0 being the base colour. The third skin
    // of a surface named Wall, say, would get the key SKIN_WALL_2.
    ShopDefinitions() {
        for (const auto& [surface, name] : base::Enumerators<game::StoreSkinType>()) {
            for (int id = 0; id < SkinsPerSurface; ++id) {
                // The cast relies on both enumerations numbering the surfaces alike.
                const SkinLook& look = ShopSkin(static_cast<ShopSurface>(surface), id);
                skins.push_back(
                    {._skinMaterials = {look.material},
                     ._storeSkinType = surface,
                     ._skinTypeId = id,
                     ._skinColor = look.swatch,
                     ._isBaseColorSkin = id == 0,
                     ._skinNameLocalizationKey = base::Format("SKIN_{0}_{1}", base::ToUpper(name), id)});
            }
        }
        // The one licence covers every gym machine and points at the catalogue's own entries, so
        // that list must not grow or move afterwards.
        for (auto& machine : TheCatalogue().gymMachines) gymLicense.licensedProducts.push_back(&machine);
    }
};

/// Carries the sun across the sky as the clock beside it runs.
class SunCarrier final : public engine::Component {
private:
    // Reads the clock from its own node and reaches the light through the environment. BuildShop
    // adds the environment after the clock, so no frame may run before it has finished.
    void OnLateFrame() override {
        const float time = GetNode().Get<game::GameTimeManager>()->DayFraction();
        game::Environment::Instance()->MainLight->GetNode().SetLocalEulerAngles(SunAngles(time));
    }
};

void SetUpClock(game::GameTimeManager& clock) {
    clock.GetNode().Add<SunCarrier>();
    const Daylight daylight = StationDaylight();
    clock._timeMultiplier = TheCatalogue().clockSpeed;
    clock.skyGradient = daylight.sky;
    clock.equatorGradient = daylight.equator;
    clock.groundGradient = daylight.ground;
    clock.lightGradient = daylight.light;
    for (const Daylight::Phase& phase : daylight.phases) {
        // The number of phases added so far is the type of the next: the first gets 0, the second
        // 1. The phases must thus come in the order of TimeOfDayType.
        const auto type = static_cast<game::TimeOfDayType>(clock.timeOfDayDatas.size());
        clock.timeOfDayDatas.push_back(
            {type, phase.end, phase.lightIntensity, phase.skyExposure, phase.atmosphereThickness});
    }
}

/// Each has a node of its own, as a singleton must.
game::OrdersManager& BuildManagers(Node& node) {
    Catalogue& catalogue = TheCatalogue();
    // The managers get pointers into these definitions, which a local would leave dangling when
    // this function returns.
    ShopDefinitions& definitions = base::Static<ShopDefinitions>();
    node.AddChild("Save").Add<game::DataSaver>().Grounds = site::Grounds;
    node.AddChild("Strings").Add<game::LocalizationManager>();
    node.AddChild("Quality").Add<game::QualityManager>();
    SetUpClock(node.AddChild("Clock").Add<game::GameTimeManager>());
    node.AddChild("Products").Add<game::ProductManager>().LicensedProducts =
        PointersTo(catalogue.productLicenses);
    auto& orders = node.AddChild("Orders").Add<game::OrdersManager>();
    orders.maxAwait = catalogue.longestDelivery;
    node.AddChild("Gym").Add<game::GymMachineManager>().LicensedGymMachines = {&definitions.gymLicense};

    auto& furniture = node.AddChild("Furniture").Add<game::FurnitureManager>();
    furniture.AllFurnitureData = PointersTo(catalogue.furniture);
    furniture.forwardDifference = UnpackingDistance;

    auto& skins = node.AddChild("Skins").Add<game::StoreSkinManager>();
    // By reference, as the address must be that of the skin in the deque and not of a copy in the
    // loop.
    for (const auto& skin : definitions.skins) skins._storeSkinDatas.push_back(&skin);
    return orders;
}

// The shop gets the building's pieces and positions as they are; the text for its name is the one
// thing made here. Rich text is off for it, so that marks in a typed name are shown and not
// obeyed.
void TakeOverBuilding(game::Supermarket& shop, const ShopBuilding& building) {
    shop.MovableWall = building.movableWall;
    shop.BaseWallPos = building.baseWallPosition;
    shop.NextMovePos = building.nextWallPosition;
    shop.DoorPoint = building.doorPoint;
    shop._buildingWalls = building.walls;
    shop._buildingFloors = building.floors;
    shop._buildingCellings = building.ceilings;
    shop._buildingBillboard = building.billboard;
    shop._buildingExteriorWall = building.exteriorWall;
    shop.shopNameText = ui::AddSignText(*building.name.node, "ShopName", building.name.size, palette::White);
    // The player types this name.
    shop.shopNameText->style.rich = false;
}

game::GymBandTable& BuildGymBandTable(Node& node) {
    const BandTableModel model = BuildBandTable(node);
    auto& table = node.Add<game::GymBandTable>();
    table.NpcLookPoint = model.lookPoint;
    table.NpcMovePoints = model.approaches;
    return table;
}

game::Supermarket& BuildSupermarket(Node& node, const ShopBuilding& building, ShopParts& parts) {
    auto& shop = node.Add<game::Supermarket>();
    TakeOverBuilding(shop, building);
    shop.AllSections = PointersTo(TheCatalogue().sections);
    shop.CupboardsParent = node.AddChild("Cupboards");
    shop.GymMachinesParent = node.AddChild("GymMachines");
    shop.CheckoutsParent = node.AddChild("Checkouts");
    shop.GymBandTable = BuildGymBandTable(Place(node, "BandTable", site::BandTable));
    // The sign comes from the fixtures, which must therefore be built before the supermarket.
    shop.OpenBadge = parts.sign;
    BuildCheckout(*shop.CheckoutsParent, parts);
    return shop;
}

}  // namespace

ShopParts BuildShop(Node& root, const Scenery& scenery, const Forecourt& forecourt) {
    RegisterGoodsTemplates();
    ShopParts parts;
    game::OrdersManager& orders = BuildManagers(root.AddChild("Managers"));
    BuildPlayer(root, parts);
    BuildFixtures(root.AddChild("Fixtures"), parts);
    // The orders were built before there was a delivery area, so they get their yard only now,
    // from the node that also holds the box spawner.
    orders.Yard = parts.deliveryArea->GetNode().Get<game::DeliveryYard>();

    auto& environment = root.AddChild("Environment").Add<game::Environment>();
    environment.Supermarket = BuildSupermarket(root.AddChild("Supermarket"), scenery.shop, parts);
    environment.Supermarket->NavMesh = forecourt.navigation;
    environment.CardboxSpawner = parts.deliveryArea;
    environment.MainLight = scenery.sun;
    environment.CheckoutPointLight = scenery.checkoutLight;
    SetPropTemplates(environment);
    return parts;
}

}  // namespace content
