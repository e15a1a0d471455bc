// What the game takes for granted about its catalogue, strings, first save and scene.
#include <filesystem>
#include <regex>
#include <set>

#include "content/layers.h"
#include "content/shop/actions.h"
#include "content/site_plan.h"
#include "engine/canvas/localized_label.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/spline/spline.h"
#include "engine/storage/files.h"
#include "game/boxes/cardbox_general.h"
#include "game/boxes/warehouse.h"
#include "game/cars/client_car_spawner.h"
#include "game/checkout/shop_product.h"
#include "game/environment/object_spawner.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/shelving/shelves_list.h"
#include "game/shoppers/client_spawner.h"
#include "game/skins/store_skin_data.h"
#include "game/skins/store_skin_manager.h"
#include "game/store_services/store_services_manager.h"
#include "game/support/station_test.h"
#include "game/tutorial/player_objective.h"
#include "game/workers/npc_name_generator.h"
#include "game/workers/worker_manager.h"
#include "game/workers/worker_spawner.h"

namespace tests {
namespace {

using namespace game;
using content::TheCatalogue;
using engine::Node;
using engine::Ref;
using engine::Vec3;
using engine::VectorText;
using Words = std::set<std::string>;

// Inactive objects are included, so pumps that aren't owned yet and labels on closed screens are
// found too. The search covers the current scene, so the game has to be started first.
template <class T>
std::vector<Ref<T>> All() {
    return engine::Scene::Current().FindAll<T>(engine::Inactive::Include);
}

/// The first group of every match.
Words Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Takes the first set by value, so the caller's own set stays whole and can be compared again for
// the next language.
Words Without(Words words, const Words& others) {
    std::erase_if(words, [&](const std::string& word) { return others.contains(word); });
    return words;
}

/// Every quoted NAME_LIKE_THIS in the game's code and catalogue.
Words KeysSpeltOut() {
    // At least one underscore is needed: "DAY_1" matches, "LEAVE" doesn't. Any quoted literal of
    // this shape counts as a key, so one that means something else would be reported as missing
    // from the languages.
    const std::regex key("\"([A-Z]+(?:_[A-Z0-9]+)+)\"");
    Words keys;
    for (const char* folder : {"/catalogue", "/../src/game", "/../src/content", "/../src/standins"}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(base::Folders().assets + folder)) {
            if (file.is_regular_file()) keys.merge(Matches(engine::ReadFile(file.path()).value(), key));
        }
    }
    return keys;
}

/// The keys that the code puts together.
Words KeysComposed() {
    // These keys come from live objects and from joined parts, so a search of the sources for
    // whole literals can miss them. A new way of composing keys needs an entry here, or its texts
    // are reported as never shown.
    Words keys;
    for (const ActionData* action : content::AllActions()) keys.insert(action->actionName);
    for (const auto& step : All<PlayerObjective>()) keys.insert(step->GetStepKey());
    for (const auto& label : All<engine::LocalizedLabel>()) keys.insert(label->Text().key);
    for (const auto* skin : StoreSkinManager::Instance()->GetStoreSkinDatas())
        keys.insert(skin->_skinNameLocalizationKey);
    for (int day = 1; day <= 7; ++day) keys.insert(base::Format("DAY_{0}", day));
    const NPCLocalizedNameGeneratorFromRange names;
    // Both ends of the range are used, so the number of names is max - min + 1.
    for (int name = names._minMaxInclusive.min; name <= names._minMaxInclusive.max; ++name)
        keys.insert(names._keyPrefix + std::to_string(name));
    // The consent dialog names its texts after its widgets, so here English stands for what it asks for.
    for (const auto& [key, text] : engine::Strings().Languages().front().strings) {
        if (key.starts_with("CONSENT_")) keys.insert(key);
    }
    return Without(keys, {""});
}

// A key without a row gets an empty set, which means its text may hold no placeholder at all.
// Giving a text a new argument therefore needs a change here as well as in each language.
Words ArgumentsGivenTo(const std::string& key) {
    const std::map<std::string, Words> arguments{{"FLUID_ORDER_DESC", {"0"}},
                                                 {"FUEL_ORDER_DESC", {"0", "1"}},
                                                 {"HINT_CANNOT_PLACE", {"X"}},
                                                 {"SELL_CARDBOX_MESSAGE", {"0", "1"}},
                                                 {"SAVE_DAMAGED_TEXT", {"0", "1"}},
                                                 {"SAVE_DAMAGED_LEFT_TEXT", {"0"}},
                                                 {"SAVE_PASSED_OVER_TEXT", {"0"}},
                                                 {"SAVE_UNREADABLE_TEXT", {"0"}},
                                                 {"UI_FILL_UP_INFO", {"0"}},
                                                 {"UI_GAME_TIME_SPAN_FMT", {"0", "1", "2"}},
                                                 {"UI_RATE_US_DESC", {"0"}},
                                                 {"UI_SERVICE_REMAINING_TIME", {"0"}},
                                                 {"UI_STOP_FILL_UP_INFO", {"0"}},
                                                 {"DATA_FOLDER_UNUSABLE_TEXT", {"0"}},
                                                 {"DATA_FOLDER_UNLOCKABLE_TEXT", {"0"}},
                                                 {"PREFERENCES_UNREADABLE_TEXT", {"0"}},
                                                 {"PREFERENCES_TOO_LARGE_TEXT", {"0"}},
                                                 {"SAVE_TOO_LARGE_TEXT", {"0"}},
                                                 {"SAVE_NO_MEMORY_TEXT", {"0"}},
                                                 {"SAVE_LOAD_FAILED_TEXT", {"0"}},
                                                 {"DATA_FOLDER_BLOCKED_TEXT", {"0"}},
                                                 {"AD_REWARD_IN", {"0"}},
                                                 {"HUD_BOXES_WITHOUT_ROOM", {"0"}},
                                                 {"HUD_BOXES_WITHOUT_ROOM_EMPTY", {"0", "1"}}};
    return arguments.contains(key) ? arguments.at(key) : Words();
}

/// The price editor runs from the cost to one and a half times the market price, in cents.
void ExpectSellable(float cost, float marketPrice) {
    EXPECT_LT(cost, marketPrice);
    // Most cent amounts have no exact float, hence the tolerance. 2.50 gives 250 and passes; 1.375
    // gives 137.5, half a cent from the nearest whole one, and fails.
    for (const float price : {cost, marketPrice}) EXPECT_NEAR(price * 100, std::round(price * 100), 0.01);
}

// Furniture passes 0 for the spots, as only products are laid out inside their box. The box is
// destroyed at the end, so boxes from successive calls don't pile up in the scene.
void ExpectBoxHoldsAFullDelivery(const GeneralProduct& goods, int spotsNeeded) {
    Node& node = engine::Instantiate(goods.CardboxTemplate());
    EXPECT_GE(std::ssize(node.Get<CardboxGeneral>()->spots), spotsNeeded);
    EXPECT_EQ(node.GetAllInChildren<engine::Collider>().size(), 1);
    EXPECT_EQ(node.Layer(), content::layer::Interactable);
    EXPECT_TRUE(node.Get<engine::RigidBody>());
    node.DestroyNow();
}

class ContentTest : public StationTest {
protected:
    // The cupboard stays in the scene until the caller destroys it.
    static Cupboard& PlaceCupboard(const FurnitureData& kind, Vec3 position) {
        return *engine::Instantiate(kind.ProductTemplate(), engine::Pose{position}).Get<Cupboard>();
    }

    // Puts the car at the end of the place's way in, which is where it stands while being served.
    // The caller decides whether it stays.
    static ClientCar& Park(const engine::Template& kind, const ServicePoint& place) {
        return *engine::Instantiate(kind, place.InSpline->PoseAt(place.InSpline->Length())).Get<ClientCar>();
    }

    /// Every place outside the shop's aisles that someone walks to or from.
    static std::vector<Vec3> StandingPoints() {
        std::vector<Vec3> points;
        const auto add = [&](const std::vector<Ref<Node>>& nodes) {
            for (const auto& node : nodes) points.push_back(node->Position());
        };
        add(Till().queuePositions);
        add(Shoppers().ClientSpawner->ClientSpawnPoints);
        add(WorkerManager::Instance()->_workerSpawner->_spawnPoints);
        add({Till().PlayerPosition, Wash().NpcNeedHelpPosition});
        for (const auto& place : All<ServicePoint>()) {
            add({place->NpcUsePosition, place->WorkerPosition, place->WorkerHelpPosition});
            // Where a driver gets out depends on both the car model and the place, so each model
            // is parked at each place in turn. The position is copied before the car is destroyed,
            // so the list stays valid. Two places and three models would add six such points.
            for (const engine::Template& kind : Traffic().ClientCarSpawner->carsTemplates) {
                ClientCar& car = Park(kind, *place);
                add({car.getInOutPoint});
                car.GetNode().DestroyNow();
            }
        }
        return points;
    }

    static void ExpectReachable(Vec3 point) {
        // Paths start at the shop door. The ASSERT returns from this helper before the corners of
        // an incomplete path are read. A complete path must also end within 0.2 of the point, as
        // its end may have been moved onto the mesh.
        const engine::NavPath path = engine::navigation::FindPath(Shop().DoorPoint->Position(), point);
        ASSERT_EQ(path.status, engine::PathStatus::Complete) << VectorText(point);
        EXPECT_LT(glm::distance(path.corners.back(), point), 0.2f) << VectorText(point);
    }

    static void OwnEveryPump() {
        // Pumps are switched on before the navmesh is rebuilt, so that the new mesh takes them
        // into account.
        for (const auto& pump : All<GasPump>()) pump->GetNode().SetActive(true);
        Shop().UpdateNavmesh();
    }
};

TEST_F(ContentTest, EveryLanguageHasExactlyTheKeysThatTheGameUsesWithTheirArguments) {
    Start();
    // The keys used are gathered once, after the start, because some of them are read from objects
    // in the scene.
    Words used = KeysSpeltOut();
    used.merge(KeysComposed());
    const std::regex placeholder("\\{([^}]*)\\}");
    ASSERT_EQ(engine::Strings().Languages().size(), 3);
    for (const engine::Language& language : engine::Strings().Languages()) {
        SCOPED_TRACE(language.code);
        Words present;
        for (const auto& [key, text] : language.strings) {
            present.insert(key);
            EXPECT_NE(text, "") << key;
            // Placeholders are compared as sets, so a translation may reorder or repeat them but
            // may not drop one or add another.
            EXPECT_EQ(Matches(text, placeholder), ArgumentsGivenTo(key)) << key;
        }
        // The difference is taken both ways, and a failure prints the keys concerned: first those
        // used but absent from the language, then those present but unused.
        EXPECT_EQ(Without(used, present), Words()) << "are missing";
        EXPECT_EQ(Without(present, used), Words()) << "are never shown";
    }
}

TEST_F(ContentTest, EveryProductCanBeDeliveredShelvedAndSoldAtAProfit) {
    Start();
    std::map<StorageType, Ref<Cupboard>> cupboards;
    for (const FurnitureData& kind : TheCatalogue().furniture) {
        SCOPED_TRACE(kind.furnitureName);
        EXPECT_TRUE(kind.ProductSprite().texture);
        ExpectBoxHoldsAFullDelivery(kind, 0);
        // Cupboards are collected before the products, which look theirs up by storage type. All
        // stand at the origin, which doesn't matter as only their shelves are examined.
        cupboards[kind.storageType] = PlaceCupboard(kind, {});
    }

    Words boxNames;
    std::set<StorageType> storages;
    std::set<ShelfPlacingType> grids;
    for (const ProductData& product : TheCatalogue().products) {
        SCOPED_TRACE(product.GetName());
        ExpectSellable(product.unitPrice, product.marketPrice);
        ExpectBoxHoldsAFullDelivery(product, product.boxNumber);
        EXPECT_TRUE(product.ProductSprite().texture);
        EXPECT_TRUE(product.ProductLicense());
        // The collider has to lead up to a ShopProduct through its parents, or a hit on the item
        // couldn't be traced to the product.
        const auto item = engine::Instantiate(product.ProductTemplate()).GetInChildren<engine::Collider>();
        EXPECT_TRUE(item && item->GetNode().GetInParents<ShopProduct>());

        // Checked first because indexing the map with an unknown type would add an empty
        // reference, which the loop would then follow.
        ASSERT_TRUE(cupboards.contains(product.storageType));
        // Every shelf needs exactly one layout for the product's placing type. With none the
        // product couldn't be laid out there, and with two the choice would be ambiguous.
        for (const auto& shelf : cupboards[product.storageType]->Shelves())
            EXPECT_EQ(std::ranges::count(shelf->ShelfPlacings, product.shelfPlacingType,
                                         &ShelfPlacing::PlacingType),
                      1);
        boxNames.insert(product.CardboxTemplate().name);
        storages.insert(product.storageType);
        grids.insert(product.shelfPlacingType);
    }
    // Each product's storage type was found among the cupboards, so equal counts mean that no kind
    // of cupboard is left without products. The next check asks the same of the placing types.
    EXPECT_EQ(storages.size(), cupboards.size()) << "some furniture has nothing to hold";
    EXPECT_EQ(grids.size(), base::Enumerators<ShelfPlacingType>().size());
    // No box name may be part of another, so that a search by part of a name finds one kind. Each
    // name contains itself, hence 1; with "Box" and "BoxLarge", "Box" would count 2.
    for (const std::string& name : boxNames)
        EXPECT_EQ(std::ranges::count_if(boxNames,
                                        [&](const auto& other) { return other.find(name) != other.npos; }),
                  1);
}

TEST_F(ContentTest, EveryFuelHasAFirstPumpAndEveryLoadFitsItsTankAndLeavesAProfit) {
    Start();
    const content::Catalogue& catalogue = TheCatalogue();
    ExpectSellable(catalogue.wash.unitPrice, catalogue.wash.marketPrice);
    for (const FuelType& fuel : catalogue.fuels) {
        SCOPED_TRACE(fuel.GetName());
        ExpectSellable(fuel.unitPrice, fuel.MarketPrice);
        // Pumps are matched by the address of the fuel, so an upgrade must point at the
        // catalogue's own entry rather than at an equal copy.
        const auto isFirstPump = [&](const GasPumpUpgrade& pump) {
            return pump.FuelType == &fuel && pump.Level == 0;
        };
        EXPECT_EQ(std::ranges::count_if(catalogue.pumpUpgrades, isFirstPump), 1);
    }
    for (const FuelOrderData& order : catalogue.fuelOrders) {
        SCOPED_TRACE(order.ProductId());
        // A load is compared with the whole tank, so it fits when the tank is empty but not
        // necessarily on top of what is left.
        EXPECT_LE(order.capacity, Cistern(order.fuelType->Id()).Capacity());
        // The profit is reckoned at the market price: a load of 100 units sold at 2 must cost less
        // than 200.
        EXPECT_LT(order.GetPrice(), order.capacity * order.fuelType->MarketPrice);
        EXPECT_LE(order.minDeliveryTime, order.maxDeliveryTime);
    }
    for (const CleaningFluidOrderData& order : catalogue.fluidOrders) {
        EXPECT_LE(order.capacity, order.cleaningFluidType->maxCapacity);
        EXPECT_LE(order.minDeliveryTime, order.maxDeliveryTime);
    }
    // The sizes must agree before the loop indexes both lists. The order matters too, since each
    // service has to sit at the same index as its ID.
    ASSERT_EQ(catalogue.services.size(), std::size(StoreServicesManager::ServicesIds));
    for (std::size_t i = 0; i < catalogue.services.size(); ++i)
        EXPECT_EQ(catalogue.services[i]->ServiceID, StoreServicesManager::ServicesIds[i]);
}

TEST_F(ContentTest, ANewGameOwnsNothingThatAGoalAsksForAndCanPayForItsLessons) {
    StartAsNewPlayer();
    const content::Catalogue& catalogue = TheCatalogue();
    // The starting possessions are compared as whole lists, so an extra licence or pump fails as
    // surely as a missing one.
    EXPECT_EQ(Save().GetUnlockedLicenses(), std::vector{catalogue.productLicenses.front().LicenseId()});
    EXPECT_EQ(Save().GetUnlockedFuelSupplyLicenses(), std::vector{0});
    EXPECT_EQ(Save().GetUnlockedGasPumpsUpgrades(), std::vector{catalogue.pumpUpgrades.front().ProductId()});
    ASSERT_EQ(Shop().GetCupboards().size(), 1);
    EXPECT_EQ(Shop().GetCupboards().front()->GetStoredType(), StorageType::Shelf);
    EXPECT_EQ(Fluid(), 0);
    EXPECT_EQ(Save().GetDayTime(), catalogue.day._dayStartTime);

    const FuelOrderData& firstLoad = catalogue.fuelOrders.front();
    // Unlike the check for all loads, this one adds the fuel already in the tank, because a new
    // player's first delivery arrives on top of it.
    EXPECT_LE(Cistern().FillAmount() + firstLoad.capacity, Cistern().Capacity());
    for (const ProductData* product : catalogue.productLicenses.front().Licensed<ProductData>()) {
        // The only cupboard owned at the start is of the Shelf type, so goods of another type
        // under the first licence would have nowhere to go.
        EXPECT_EQ(product->storageType, StorageType::Shelf) << product->GetName();
        // The money has to cover the first fuel load and one box together, whichever product of
        // the first licence the player picks.
        EXPECT_GE(Save().GetDollars(), firstLoad.GetPrice() + product->GetBoxPrice()) << product->GetName();
    }
}

TEST_F(ContentTest, TheSceneHasTheFixturesThatTheRulesCountOn) {
    Start();
    EXPECT_EQ(All<WashingStation>().size(), 1);
    EXPECT_EQ(All<Checkout>().size(), 1);
    EXPECT_EQ(Shop().AllSections.size(), content::site::SectionCount);
    // Some coin must be worth a single cent, or exact change for prices in cents couldn't be made
    // up. The limit of 0.015 leaves room for float rounding, while a 0.05 coin doesn't meet it.
    EXPECT_TRUE(std::ranges::any_of(All<ChangeButton>(),
                                    [](const auto& coin) { return coin->GetChangeValue() < 0.015f; }));

    for (const auto& place : All<ServicePoint>()) {
        // The way out has to begin where the way in ends, or a car would jump when it leaves.
        const Vec3 parked = place->InSpline->PoseAt(place->InSpline->Length()).position;
        EXPECT_LT(glm::distance(parked, place->OutSpline->PoseAt(0).position), 0.01f);
    }
    // A box that appeared in the warehouse would be stored at once.
    const engine::Solid warehouse = All<Warehouse>().at(0)->GetNode().Get<engine::Collider>()->WorldSolid();
    for (const auto& spawner : All<ObjectSpawner>()) {
        const Vec3 center = spawner->SpawnCenter->Position();
        // The distance from the spawn centre to the nearest point of the warehouse must exceed the
        // radius, so that no spot in the spawn circle lies inside.
        EXPECT_GT(glm::distance(warehouse.ClosestPoint(center), center), spawner->SpawnRadius);
    }
}

TEST_F(ContentTest, EveryStandingPointCanBeReachedAtEveryShopSize) {
    Start();
    OwnEveryPump();
    // Taken once and reused for every size, since these points lie outside the aisles.
    const std::vector<Vec3> points = StandingPoints();
    // The bound is inclusive: pass 0 tests the shop as it starts, and each later pass adds one
    // section, so N sections give N + 1 sizes.
    for (std::size_t sections = 0; sections <= Shop().AllSections.size(); ++sections) {
        SCOPED_TRACE(base::Format("{0} sections", sections));
        if (sections > 0) Save().IncreaseStoreEnlargements();
        Shop().UpdateSize(true, true);
        for (const Vec3& point : points) ExpectReachable(point);
        for (const FurnitureData& kind : TheCatalogue().furniture) {
            SCOPED_TRACE(kind.furnitureName);
            // Placed relative to the movable wall, so the cupboard goes along with it as the shop
            // grows and is tried near the wall at each size.
            Cupboard& cupboard = PlaceCupboard(kind, Shop().MovableWall->Position() - Vec3(1, 0, 0.6f));
            // Without a rebuild the path would ignore the new cupboard, and the check of its
            // client positions would prove nothing about the room left around it.
            Shop().UpdateNavmesh();
            for (const auto& part : cupboard.ShelvesParts) ExpectReachable(part->ClientPosition->Position());
            // Removed before the next kind is placed on the same spot, where the two would
            // overlap.
            cupboard.GetNode().DestroyNow();
        }
    }
}

TEST_F(ContentTest, NobodyWalksThroughAParkedCar) {
    Start();
    OwnEveryPump();
    // The points are gathered before the cars below are parked, because StandingPoints parks and
    // destroys cars of its own on the same places.
    std::vector<Vec3> points = StandingPoints();
    points.push_back(Shop().DoorPoint->Position());
    for (const auto& place : All<ServicePoint>()) {
        // These cars stay, so all models overlap at each place and a path has to clear the largest
        // outline of them together.
        for (const engine::Template& kind : Traffic().ClientCarSpawner->carsTemplates) Park(kind, *place);
    }

    // Casts a ray along one leg of a path, raised by 0.6 so that it meets car bodies rather than
    // the ground. It is as long as the leg and sees only the vehicle layer, so walls and people
    // don't count.
    const auto isClear = [](Vec3 from, Vec3 to) {
        return !engine::physics::Raycast({from + Vec3(0, 0.6f, 0), engine::Normalized(to - from)},
                                         glm::distance(from, to), engine::MaskOf(content::layer::Vehicle));
    };
    for (const Vec3& from : points) {
        // Every ordered pair is tried, because the way back need not have the same corners as the
        // way there.
        for (const Vec3& to : points) {
            const std::vector<Vec3> corners = engine::navigation::FindPath(from, to).corners;
            // Starting at 1 pairs each corner with the one before it. A path with no corners or a
            // single one has no leg and is skipped.
            for (std::size_t leg = 1; leg < corners.size(); ++leg)
                ASSERT_TRUE(isClear(corners[leg - 1], corners[leg]))
                    << VectorText(corners[leg - 1]) << VectorText(corners[leg]);
        }
    }
}

TEST_F(ContentTest, SomeoneWhoWalksThroughThePlayerIsHiddenOnlyMeanwhile) {
    Start();
    Node& person = engine::Instantiate(Shoppers().ClientSpawner->ClientTemplates.front());
    // Frames have to run after the move, as the parts are shown or hidden while the game updates.
    // The result is the number of renderers still enabled.
    const auto partsShownAt = [&](Vec3 offset) {
        person.SetPosition(content::site::PlayerStart.position + offset);
        Player().RunFrames();
        return std::ranges::count_if(person.GetAllInChildren<engine::MeshRenderer>(),
                                     [](const auto& part) { return part->IsEnabled(); });
    };
    // The first count, one unit away, serves as the reference. At 0.2 nothing may be drawn, and
    // one unit away on the other side the same number must be back, so hiding leaves no part
    // switched off.
    const auto whole = partsShownAt({0, 0, -1});
    EXPECT_GT(whole, 0);
    EXPECT_EQ(partsShownAt({0, 0, 0.2f}), 0);
    EXPECT_EQ(partsShownAt({0, 0, 1}), whole);
}

}  // namespace
}  // namespace tests
