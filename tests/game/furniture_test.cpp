// Placing furniture, gym machines, and the building's size and skins.
#include <gmock/gmock.h>

#include "content/site_plan.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/furniture/furniture_manager.h"
#include "game/gym/gym_machine.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/store_client.h"
#include "game/shoppers/walking_client.h"
#include "game/skins/store_skin_manager.h"
#include "game/support/shop_test.h"

namespace game {
namespace {

using engine::Ref;
using engine::Vec3;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using enum ActionType;

// Follows pieces from the box to the floor and back, mostly by performing the hands' actions
// directly. Restarting after a crash shows what was already on file, while a plain restart lets
// the game save as it quits.
class FurnitureTest : public tests::ShopTest {
protected:
    /// With free floor ahead.
    const Vec3 MidShop{2, 0, 2};

    // Needs a started game. It leaves the piece in the player's hands, not yet placed. The
    // reference belongs to the running scene, so it must not be used after a restart.
    Furniture& Unpack(int kind) {
        StandAt(MidShop);
        HoldOpenBox(FurnitureKind(kind), 1);
        RunSeconds(1);
        return *Hands().GetGrabbedObject().As<Furniture>();
    }

    // Pieces differ only in x and stand in one row at z 6.6, so a test must space them widely
    // enough not to overlap.
    static ShelfSaveTable Piece(int index, int kind, float x) { return {{index, kind, {x, 0, 6.6f}}}; }

    static bool IsWalkable(Vec3 point) { return engine::navigation::NearestPoint(point, 0.2f).has_value(); }

    // Takes the place of Start, since the machine has to be in the save before the game loads. A
    // count of 0 means that the machine is already broken or already dirty.
    GymMachine& StartWithTreadmill(int usesToBroke, int usesToBeDirty) {
        SaveList(keys::GymMachines,
                 {GymMachineSaveTable{{0, TreadmillKind, {2, 0, 4}}, usesToBroke, usesToBeDirty}});
        Start();
        return *Shop().GetGymMachines().at(0);
    }
};

TEST_F(FurnitureTest, FileHoldsTheBoxWhilePlacingAndOnlyThePieceAfterwards) {
    Start();
    Furniture& fridge = Unpack(FridgeKind);
    EXPECT_THAT(OfferedActions(), ElementsAre(ROTATE_LEFT, ROTATE_RIGHT, PLACE, PACK));
    // While the piece is in hand the file still has its box, and the one shelf is the rack that
    // the shop starts with. Quitting now would therefore neither lose the fridge nor double it.
    Store().SaveData(true);
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), 1);
    EXPECT_EQ(CountOnDisk(keys::Shelves), 1);

    Hands().PerformAction(ROTATE_RIGHT);
    RunFrames(3);
    // This turn is followed by the placing with no frame between them, so the saved heading must
    // include a turn that no frame has shown yet.
    Hands().PerformAction(ROTATE_RIGHT);
    Hands().PerformAction(PLACE);
    const Vec3 place = fridge.GetNode().Position();
    // The placed piece must cut its floor out of the navigation mesh, or shoppers would walk
    // through it.
    EXPECT_FALSE(IsWalkable(place));

    // Nothing is saved on the way out here, so the placing itself must have written the piece and
    // removed its box.
    RestartAfterCrash();
    EXPECT_THAT(Store().GetAllCardboxes(), IsEmpty());
    const engine::Node& restored = Shop().GetCupboards().at(1)->GetNode();
    EXPECT_LT(glm::distance(restored.Position(), place), 0.001f);
    EXPECT_NEAR(restored.EulerAngles().y, 180, 0.01);
}

TEST_F(FurnitureTest, PreviewIsRedAtOnceAndGreenOnlyWhenClearInsideTheShop) {
    Start();
    Furniture& piece = Unpack(RackKind);
    // Reads the material afresh at each call, as the preview swaps it.
    const auto shown = [&] { return piece.GetNode().GetInChildren<engine::MeshRenderer>()->Materials()[0]; };
    EXPECT_EQ(shown(), Store().PlacingFurnitureMaterial);

    for (const Vec3& blocked : {content::site::FirstCupboard.position, Vec3(0, 0, -4), Vec3(9, 0, 4)}) {
        // The piece is held away from the body, so the body goes to the blocked place less that
        // offset. With the piece 2 ahead along z, for example, the player stands at z -6 to bring
        // it to z -4.
        StandAt(blocked - (piece.GetNode().Position() - Body().GetNode().Position()));
        RunSeconds(0.1);
        EXPECT_EQ(shown(), Store().PlacingFailFurnitureMaterial);
        EXPECT_THAT(OfferedActions(), Not(Contains(PLACE)));
        StandAt(MidShop);
        RunSeconds(0.4);
        EXPECT_TRUE(piece.CanPlace());
    }
    Hands().PerformAction(PLACE);
    EXPECT_EQ(shown(), Rack().GetNode().GetInChildren<engine::MeshRenderer>()->Materials()[0]);
}

// The stock put on the shelf keeps the cupboard from being empty, so it can be moved but packing
// is not offered. A short use must not pick it up.
TEST_F(FurnitureTest, LongPressMovesACupboardWhichPacksOnlyWhenEmpty) {
    SaveStock(Crisps, 1, 0);
    Start();
    Player().Use(ShelfAt(4));
    EXPECT_FALSE(Hands().GetGrabbedObject());
    Player().LongPress(ShelfAt(4));
    EXPECT_TRUE(Rack().IsGrabbed());
    EXPECT_THAT(OfferedActions(), Not(Contains(PACK)));
}

TEST_F(FurnitureTest, PieceBeingMovedAtAnExitComesBackWhereItStood) {
    Start();
    const engine::Node& rack = Rack().GetNode();
    // Position and heading are copied, because the node they come from is gone after the restart.
    const Vec3 stood = rack.Position();
    const float heading = rack.EulerAngles().y;
    Rack().StartMoving();
    Hands().PerformAction(ROTATE_RIGHT);
    StandAt(MidShop);
    RunSeconds(1);
    // Makes sure that the rack really was away from its place; otherwise the comparison after the
    // restart would prove nothing.
    ASSERT_GT(glm::distance(rack.Position(), stood), 1);

    Restart();
    const engine::Node& restored = Rack().GetNode();
    EXPECT_LT(glm::distance(restored.Position(), stood), 0.001f);
    EXPECT_NEAR(restored.EulerAngles().y, heading, 0.01);
}

TEST_F(FurnitureTest, PackedBoxSurvivesPlacingAndPackingOtherPieces) {
    SaveList(keys::Shelves, {Piece(0, RackKind, 0), Piece(1, RackKind, 3)});
    Start();
    Unpack(FridgeKind);
    Hands().PerformAction(PACK);
    const Ref<CardboxGeneral> packed = Hands().GetGrabbedCardbox();
    // The box must be at full size again after its piece was packed.
    EXPECT_EQ(packed->GetNode().LocalScale(), Vec3(1));
    // Empties the hands for the rack, and leaves the fridge's box on the floor while other pieces
    // are placed and packed.
    Hands().PerformAction(THROW);

    Rack().StartMoving();
    Hands().PerformAction(PLACE);
    Rack().StartMoving();
    Hands().PerformAction(PACK);
    EXPECT_EQ(Hands().GetGrabbedCardbox()->GetProductData(), FurnitureKind(RackKind));

    RestartAfterCrash();
    EXPECT_THAT(Shop().GetCupboards(), SizeIs(1));
    EXPECT_TRUE(driver::FindBoxOf(*FurnitureKind(FridgeKind)) && driver::FindBoxOf(*FurnitureKind(RackKind)));
}

// Kind 9999 does not load, but its record is kept and numbered with the rest. With piece 0
// removed, record 1 becomes 0 and the fridge goes from 2 to 1.
TEST_F(FurnitureTest, RemovingAPieceRenumbersTheRestEvenPastOneThatDidNotLoad) {
    SaveList(keys::Shelves, {Piece(0, RackKind, -1), Piece(1, 9999, 1), Piece(2, FridgeKind, 3)});
    Start();
    Rack().StartMoving();
    Hands().PerformAction(PACK);
    const auto record = [](int index, int kind) {
        return testing::AllOf(testing::Field(&FurnitureSaveTable::FurnitureIndex, index),
                              testing::Field(&FurnitureSaveTable::FurnitureTypeId, kind));
    };
    // The fridge is first among the loaded cupboards yet has number 1, so a position in this list
    // is not a furniture number.
    EXPECT_EQ(Shop().GetCupboards().at(0)->FurnitureId(), 1);
    Restart();
    EXPECT_THAT(Save().LoadShelves(), ElementsAre(record(0, 9999), record(1, FridgeKind)));
}

TEST_F(FurnitureTest, SoldBoxPaysThreeQuartersRoundedToEvenOnce) {
    Start();
    const float dollars = Save().GetDollars();
    // Three quarters of 6 is 4.5, which rounds to the even 4; rounding halves up would give 5.
    FurnitureKind(RackKind)->unitPrice = 6;
    const Ref<CardboxFurniture> box = dynamic_cast<CardboxFurniture*>(&HoldBox(FurnitureKind(RackKind), 1));
    Store().SaveCardboxes(false);
    EXPECT_TRUE(FurnitureManager::Instance()->SellCurrentGrabbedFurnitureCardbox(box));
    // A second sale of the same box must be refused, so the money rises by 4 and not by 8.
    EXPECT_FALSE(FurnitureManager::Instance()->SellCurrentGrabbedFurnitureCardbox(box));
    EXPECT_EQ(Save().GetDollars(), dollars + 4);
    EXPECT_EQ(CountOnDisk(keys::Cardboxes), 0);
}

TEST_F(FurnitureTest, NewSectionOpensOnceTheOldWallHasSunk) {
    Start();
    const Vec3 annex{0, 0, content::site::ShopBaseDepth + 1.5f};
    // A path of two corners has just its start and its end, so nothing stands between the middle
    // of the shop and the new section.
    const auto isStraightAhead = [&] {
        return engine::navigation::FindPath(MidShop, annex).corners.size() == 2;
    };
    Save().IncreaseStoreEnlargements();
    Shop().UpdateSize(false, true);
    EXPECT_EQ(Shop().MovableWall->Position(), Shop().NextMovePos->Position());
    // Still closed after 3.9 seconds and open after 4.1, so the way has to open at about 4
    // seconds.
    RunSeconds(3.9);
    EXPECT_FALSE(isStraightAhead());
    RunSeconds(0.2);
    EXPECT_TRUE(isStraightAhead());
    // A shop loaded with the enlargement is open at once, with no wall to wait for.
    RestartAfterCrash();
    EXPECT_TRUE(isStraightAhead());
}

TEST_F(FurnitureTest, SkinsDressTheirOwnSlotAndOnlyASavedOneIsRemembered) {
    using enum StoreSkinType;
    Start();
    // Fetches the instance at each call, since the restart replaces the manager.
    const auto skins = [] { return StoreSkinManager::Instance(); };
    const auto look = [&](StoreSkinType type, int id) {
        return skins()->GetStoreSkinDataByTypeAndId(type, id)->GetSkinMaterials()[0];
    };
    skins()->SetSkin(Wall, 1, true);
    skins()->SetSkin(Exterior, 2, true);
    // The last argument says whether the choice is saved. This skin is shown at once but is back
    // to 0 after the restart, and the unknown floor 99 must leave the saved floor at 0.
    skins()->SetSkin(Celling, 3, false);
    skins()->SetSkin(Floor, 99, true);
    EXPECT_EQ(Shop()._buildingCellings[0]->Materials()[1], look(Celling, 3));

    Restart();
    // One wall renderer carries both skins, the exterior in slot 0 and the inner wall in slot 1,
    // so setting one must not overwrite the other.
    EXPECT_EQ(Shop()._buildingWalls[0]->Materials()[0], look(Exterior, 2));
    EXPECT_EQ(Shop()._buildingWalls[0]->Materials()[1], look(Wall, 1));
    EXPECT_EQ(Shop()._buildingCellings[0]->Materials()[1], look(Celling, 0));
    EXPECT_EQ(Save().GetStoreSkinIdByType(Floor), 0);
}

TEST_F(FurnitureTest, GymMachineComesInAFurnitureBoxAndIsPlacedAsNew) {
    Start();
    Store().SpawnSingleCardbox(FurnitureKind(TreadmillKind));
    RunSeconds(1);
    // Restarting with the machine still boxed checks that the box comes back from the save as a
    // furniture box that can be opened.
    Restart();
    StandAt(MidShop);
    driver::FindBoxOf(*FurnitureKind(TreadmillKind))->Grab(true);
    Hands().PerformAction(OPEN);
    RunSeconds(1);
    Player().Perform(PLACE);
    RestartAfterCrash();
    const GymMachine& machine = *Shop().GetAvailableGymMachines().at(0);
    // The tolerances accept 10 to 14 uses until it breaks and 5 to 7 until it is dirty.
    EXPECT_NEAR(machine.UsesCountToBroke(), 12, 2);
    EXPECT_NEAR(machine.UsesCountToBeDirty(), 6, 1);
}

// The machine starts both broken and dirty, and each long press does one job: cleaning, then
// repair, then picking it up. The warning stays on until the repair.
TEST_F(FurnitureTest, LongPressesCleanThenRepairThenMoveAGymMachine) {
    GymMachine& machine = StartWithTreadmill(0, 0);
    Player().LongPress(machine);
    EXPECT_TRUE(machine.IsBroken() && !machine.IsDirty() && machine.warning->IsActiveSelf());
    Player().LongPress(machine);
    EXPECT_FALSE(machine.IsBroken() || machine.warning->IsActiveSelf());
    Player().LongPress(machine);
    EXPECT_TRUE(machine.IsGrabbed());
}

TEST_F(FurnitureTest, ShortPressesOnAGymMachineOnlyEverEditItsPrice) {
    GymMachine& machine = StartWithTreadmill(5, 0);
    const engine::Vec2 point = Player().Face(machine);
    // A press that is over before the machine has timed any of it.
    machine.OnInteraction(Hands());
    Player().Press({1, 1});
    Player().Release();
    // Time between two separate presses must not add up to a long one, which would clean the
    // machine.
    machine.OnInteraction(Hands());
    EXPECT_TRUE(machine.IsDirty());

    Player().Tap(point);
    EXPECT_TRUE(MainUi().PriceScreen->IsVisible());
    EXPECT_TRUE(machine.IsDirty());
}

TEST_F(FurnitureTest, TrainingOccupiesAndWearsTheMachine) {
    GymMachine& machine = StartWithTreadmill(5, 1);
    auto& client = *ClientManager::Instance()
                        ->ClientSpawner->SpawnPerson(*Shop().DoorPoint)
                        .GetNode()
                        .Get<StoreClient>();
    // Reserves the machine: this client may use it, while others no longer find it available.
    machine.SetIncomingClient(client);
    EXPECT_TRUE(machine.CanClientUse(client) && !machine.IsAvailableForClients());

    const GymMachineTrainingTypeData* training = machine.GymMachineData()->TrainingTypesData()[0];
    machine.StartClientTraining(client, training);
    // Checks just before and just after the end of the training. One session takes a use from each
    // count, so 1 becomes 0 and the machine is dirty, and 5 becomes 4.
    RunSeconds(training->trainingTime - 0.1);
    EXPECT_FALSE(machine.IsFree());
    RunSeconds(0.2);
    EXPECT_TRUE(machine.IsFree() && machine.IsDirty());
    EXPECT_EQ(machine.UsesCountToBroke(), 4);
}

}  // namespace
}  // namespace game
