/*
 * Turns an opened box into a piece of furniture waiting to be placed. Init records the piece and
 * whether there is one. Open plays the lid and, for a full box, starts Unpack, which takes the box
 * from the player's hands, sinks and shrinks it, and hands the piece to the furniture manager
 * together with the box. Unpack leaves hasFurniture set, so the box still counts one piece
 * afterwards.
 */
#include "game/boxes/cardbox_furniture.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/catalogue/furniture_data.h"
#include "game/environment/environment.h"
#include "game/environment/object_spawner.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

constexpr float UnpackDelay = 0.1f;
constexpr float SinkSeconds = 0.5f;
constexpr float ShrinkSeconds = 0.3f;

}  // namespace

void CardboxFurniture::Init(GeneralProduct* product, int number) {
    CardboxGeneral::Init(product, number);
    // The product must exist and be a FurnitureData: the cast to a reference throws std::bad_cast
    // for another type instead of giving null.
    FurnitureData* furniture = &dynamic_cast<FurnitureData&>(*product);
    if (std::exchange(currentFurnitureData, furniture) != furniture) ProductChanged.Raise();
    hasFurniture = number != 0;
}

GeneralProduct* CardboxFurniture::GetProductData() const {
    return currentFurnitureData;
}

void CardboxFurniture::Open() {
    if (IsOpened()) return;
    CardboxGeneral::Open();
    // The lid can be closed and opened again during the unpacking; the running check keeps that
    // from spawning a second piece.
    if (hasFurniture && !unpacking.IsRunning()) unpacking = StartRoutine(Unpack());
}

// The box stays, shrunk to nothing, until the piece is placed: the save keeps the furniture through it.
engine::Routine CardboxFurniture::Unpack() {
    co_await engine::Seconds(UnpackDelay);
    engine::Node& node = GetNode();
    InteractionSystem::Instance()->ResetGrabbed();
    MainUi().ShowAvailableActions({});
    engine::tween::Kill(node);
    node.SetParent(&Environment::Instance()->CardboxSpawner->GetNode());
    engine::tween::Move(node, node.Position() - engine::axis::Up, SinkSeconds);
    // The shrinking starts after 0.5 - 0.3 = 0.2 seconds, so both movements end together at 0.5.
    engine::tween::Scale(node, {}, ShrinkSeconds).SetDelay(SinkSeconds - ShrinkSeconds);
    FurnitureManager::Instance()->SpawnFurnitureForPlacement(currentFurnitureData, node.Position(), *this);
}

engine::Routine CardboxFurniture::ScheduledLeave(float seconds) {
    co_await engine::Seconds(seconds);
    InteractionSystem::Instance()->LeaveGrabbed(*this);
}

std::string CardboxFurniture::GetInfo(InteractionSystem&) {
    return hasFurniture && !IsOpened() ? "Open the box to place a new piece of furniture"
                                       : "Throw the box in the trash";
}

ActionList CardboxFurniture::GetAvailableActions(InteractionSystem& system) {
    ActionList actions = CardboxGeneral::GetAvailableActions(system);
    actions.push_back(system.GetAction(ActionType::SELL));
    return actions;
}

void CardboxFurniture::PerformAction(ActionType type) {
    if (type == ActionType::SELL) MainUi().ShowSellFurnitureCardboxDialog(*this);
}

}  // namespace game
