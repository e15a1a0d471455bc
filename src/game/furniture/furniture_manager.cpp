/*
 * Takes furniture from box to hand to floor and back. Unpacking spawns a piece that jumps out of
 * its box, and a routine starts the move on landing. The move ends either in EndDragging, which
 * destroys the box, or in PackDraggedFurniture, which puts the box back into the hand.
 * currentCardbox links these steps: it is set on unpacking and is empty when a piece already in
 * the shop is moved. At the start, saved records are turned back into placed pieces.
 */
#include "game/furniture/furniture_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/tween/tween.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/environment/environment.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_data.h"
#include "game/gym/gym_machine_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/shelving/cupboard.h"
#include "game/supermarket/supermarket.h"
#include "game/utility/followers.h"

namespace game {
namespace {

constexpr float UnpackOffset = 0.1f;
constexpr float UnpackJumpHeight = 0.6f;
constexpr float UnpackSeconds = 0.4f;

engine::Node& PlayerBody() {
    return ThePlayer().GetNode();
}

float NearestQuarterTurn(float yaw) {
    // Yaw 130 gives 1.44, rounds to 1 and becomes 90; yaw 140 gives 1.56 and becomes 180. Ties go
    // to the even count, so 45 becomes 0 and 135 becomes 180.
    return static_cast<float>(base::RoundHalfEven(yaw / 90)) * 90;
}

/// The saved piece, in its place and listed in the shop. Empty when its definition is gone or of another
/// kind.
template <class Kind>
engine::Ref<Kind> Restore(const FurnitureSaveTable& record, FurnitureData* data) {
    if (data) {
        const engine::Pose pose{record.FurniturePosition, engine::FromEuler(record.FurnitureRotation)};
        engine::Node& node = engine::Instantiate(data->ProductTemplate(), pose);
        if (const auto piece = node.Get<Kind>()) {
            piece->SetFurnitureData(data);
            piece->SetFurnitureId(record.FurnitureIndex);
            TheShop().AddNewFurnitureIfNeeded(*piece);
            return piece;
        }
        // The template has no component of the wanted kind, so the new node is removed before it
        // can stand in the shop unlisted.
        node.DestroyNow();
    }
    base::LogWarning("Skipping saved furniture of the unknown kind {0}", record.FurnitureTypeId);
    return nullptr;
}

engine::Routine StartMovingOnLanding(engine::Ref<Furniture> furniture) {
    // Lasts as long as the jump, so that the piece starts to follow the player only when the tween
    // no longer moves it.
    co_await engine::Seconds(UnpackSeconds);
    furniture->StartMoving();
}

}  // namespace

int FurnitureManager::SellFurnitureCardboxPricePercent() {
    return base::RoundToInt(SellFurnitureCardboxPriceMultiplier * 100);
}

int FurnitureManager::GetSellPrice(const FurnitureData& furniture) {
    // A unit price of 25 gives 18.75 and so sells for 19.
    return base::RoundToInt(furniture.unitPrice * SellFurnitureCardboxPriceMultiplier);
}

FurnitureData* FurnitureManager::GetFurnitureDataById(int id) const {
    // The plain furniture list is searched first, so it wins if a gym machine has the same id.
    const auto found = std::ranges::find(AllFurnitureData, id, &FurnitureData::productId);
    return found != AllFurnitureData.end() ? *found : GetGymMachineDataById(id);
}

GymMachineData* FurnitureManager::GetGymMachineDataById(int id) const {
    const auto& machines = GymMachineManager::Instance()->GymMachinesMap();
    const auto found = machines.find(id);
    return found != machines.end() ? found->second : nullptr;
}

FurnitureData* FurnitureManager::GetFurnitureByType(StorageType type) const {
    const auto found = std::ranges::find(AllFurnitureData, type, &FurnitureData::storageType);
    return found != AllFurnitureData.end() ? *found : nullptr;
}

void FurnitureManager::SpawnFurnitureObjects() {
    SpawnLoadedShelves();
    SpawnLoadedGymMachines();
    // Rebuilt once, after both kinds stand in their places.
    TheShop().UpdateNavmesh();
}

void FurnitureManager::SpawnLoadedShelves() {
    for (const ShelfSaveTable& record : DataSaver::Instance()->LoadShelves()) {
        const auto cupboard = Restore<Cupboard>(record, GetFurnitureDataById(record.FurnitureTypeId));
        // The products of a skipped cupboard are not loaded either.
        if (!cupboard) continue;
        base::LogInfo("Loaded productS: {0}", record.Products.size());
        for (const auto& row : record.Products)
            cupboard->AddProducts(row.productDataId, row.productCount, row.shelfIndex);
    }
}

void FurnitureManager::SpawnLoadedGymMachines() {
    for (const GymMachineSaveTable& record : DataSaver::Instance()->LoadGymMachines()) {
        const auto machine = Restore<GymMachine>(record, GetGymMachineDataById(record.FurnitureTypeId));
        // This also brings back the warning and the effects: a record with 0 uses left until dirty
        // loads as a dirty machine.
        if (machine) machine->SetWear(record.UsesCountToBroke, record.UsesCountToDirty);
    }
}

Furniture& FurnitureManager::SpawnFurnitureForPlacement(FurnitureData* data, engine::Vec3 position,
                                                        CardboxFurniture& box) {
    // Remembered so that placing the piece destroys this box and packing it uses the same box
    // again.
    currentCardbox = box;
    const engine::Node& player = PlayerBody();
    base::LogInfo("SpawnFurnitureForPlacement furniture: {0}, furniture.ProductTemplate: {1}",
                  data->GetName(), data->ProductTemplate().name);
    const engine::Pose start{position + player.Forward() * UnpackOffset,
                             engine::FromEuler({0, NearestQuarterTurn(player.EulerAngles().y), 0})};
    engine::Node& node = engine::Instantiate(data->ProductTemplate(), start, &GetNode());
    Furniture& furniture = *node.Get<Furniture>();
    furniture.SetFurnitureData(data);
    // Comes after the definition is set, so an override can rely on FurnitureData.
    furniture.OnSpawnedForPlacement();
    // Keeps the player from taking the piece in mid-jump; the landing routine starts the move
    // instead.
    furniture.BlockCanInteract();

    // With forwardDifference at 1.2, a player at (2, 0, 3) who faces (0, 0, 1) gets the piece at
    // (2, 0, 4.2). The height is forced to 0, whatever the player's own.
    engine::Vec3 landing = player.Position() + player.Forward() * forwardDifference;
    landing.y = 0;
    engine::tween::Jump(node, landing, UnpackJumpHeight, UnpackSeconds);
    // The full scale is read as the target before the next line shrinks the node to nothing. In
    // the other order the piece would grow towards zero and stay invisible.
    engine::tween::Scale(node, node.LocalScale(), UnpackSeconds);
    node.SetLocalScale({});
    furniture.StartRoutine(StartMovingOnLanding(furniture));
    return furniture;
}

void FurnitureManager::SetFurnitureMoving(Furniture& furniture) {
    base::LogInfo("Moving furniture {0}", furniture.GetNode().Name());
    furniture.GetNode().Add<FixedReferencedPosition>().SetReferenced(PlayerBody(), 0);
    furniture.ShowForPlacing();
}

void FurnitureManager::EndDragging(Furniture& furniture) {
    // Without this the piece would go on following the player after it was placed.
    if (const auto follower = furniture.GetNode().Get<FixedReferencedPosition>()) follower->DestroyNow();
    // The box is there only if the piece was just unpacked; a piece moved within the shop has
    // none.
    if (const auto box = std::exchange(currentCardbox, nullptr)) box->GetNode().Destroy();
    OnNewFurniturePlaced.Raise(furniture);
}

void FurnitureManager::PackDraggedFurniture(Furniture& furniture) {
    Environment& environment = *Environment::Instance();
    FurnitureData* data = furniture.FurnitureData();
    // A piece that came out of a box in this move goes back into it; one that already stood in the
    // shop gets a new box.
    auto box = std::exchange(currentCardbox, nullptr);
    if (!box) box = environment.SpawnCardbox(data->cardboxTemplate, data, 1);

    // The hand still holds the piece and must be emptied before the box is grabbed.
    InteractionSystem::Instance()->ResetGrabbed();
    box->RestoreScale();
    box->Close();
    box->Grab(true);

    TheShop().RemoveFurniture(furniture);
    // The file that loses the piece must have its box.
    environment.SaveCardboxes(false);
    if (dynamic_cast<Cupboard*>(&furniture)) DataSaver::Instance()->RemoveShelf(furniture);
    // Destroyed at once, so that the navigation mesh built next no longer has the piece in it.
    furniture.GetNode().DestroyNow();
    TheShop().UpdateNavmesh();
}

bool FurnitureManager::SellCurrentGrabbedFurnitureCardbox(engine::Ref<CardboxFurniture> box) {
    // A box already marked for destruction is refused, so the same box can't be sold twice.
    if (!box || box->IsPendingDestroy()) return false;
    // Destruction is deferred, which is why the box can still be asked for its furniture when the
    // price is worked out below.
    box->GetNode().Destroy();
    currentCardbox = nullptr;
    InteractionSystem::Instance()->ResetGrabbed();
    // The file that gains the money must not have the box.
    Environment::Instance()->SaveCardboxes(false);
    GameManager::Instance()->IncreaseDollars(static_cast<float>(GetSellPrice(*box->CurrentFurnitureData())));
    MainUi().ShowAvailableActions({});
    return true;
}

}  // namespace game
