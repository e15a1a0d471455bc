/*
 * Keeps the shop's lists of cupboards, checkouts and gym machines and answers questions from them.
 * The lists are filled from the children of three parent nodes at creation, and the open state and
 * name follow once the save is loaded. Furniture placed later joins through
 * `AddNewFurnitureIfNeeded`, which also moves it under the matching parent.
 */
#include "game/supermarket/supermarket.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "game/checkout/checkout.h"
#include "game/environment/environment.h"
#include "game/environment/open_shop.h"
#include "game/gym/gym_machine.h"
#include "game/gym/gym_machine_data.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelves_list.h"
#include "game/supermarket/shop_name.h"

namespace game {
namespace {

/// Answers whether the item was new.
template <class T>
bool AddOnce(std::vector<T>& items, T item) {
    // A linear search that keeps the order of first appearance: adding A, B, A leaves A, B.
    const bool isNew = std::find(items.begin(), items.end(), item) == items.end();
    if (isNew) items.push_back(std::move(item));
    return isNew;
}

template <class Kind>
void AdoptIfKind(Furniture& furniture, std::vector<engine::Ref<Kind>>& pieces, engine::Node& parent) {
    // The cast gives null for furniture of another kind, which then passes through untouched. A
    // piece already listed is not given its parent again.
    const engine::Ref<Kind> piece = dynamic_cast<Kind*>(&furniture);
    if (piece && AddOnce(pieces, piece)) piece->GetNode().SetParent(&parent);
}

}  // namespace

Supermarket& TheShop() {
    return *Environment::Instance()->Supermarket;
}

void Supermarket::OnCreate() {
    cupboards = CupboardsParent->GetAllInChildren<Cupboard>();
    checkouts = CheckoutsParent->GetAllInChildren<Checkout>();
    gymMachines = GymMachinesParent->GetAllInChildren<GymMachine>();
    DataSaver::OnDataLoaded().Subscribe(this, &Supermarket::OnDataLoaded);
}

void Supermarket::OnDataLoaded() {
    opened = DataSaver::Instance()->GetShopOpen();
    OpenBadge->ShowOpened(opened);
    MainUi().InitSections(AllSections);
    UpdateShopText();
}

void Supermarket::SetOpen(bool flag) {
    opened = flag;
    DataSaver::Instance()->SetShopOpen(flag);
}

void Supermarket::Close() {
    SetOpen(false);
    OpenBadge->ShowOpened(false);
}

void Supermarket::UpdateShopText() {
    UpdateShopText(DataSaver::Instance()->GetShopName());
}

void Supermarket::UpdateShopText(const std::string& name) {
    ShowFitted(*shopNameText, name);
}

engine::Ref<Checkout> Supermarket::GetBestCheckout() const {
    // `std::ranges::min` has undefined behaviour on an empty range, so a shop without checkouts
    // must leave first.
    if (checkouts.empty()) return nullptr;
    const auto shortest = std::ranges::min(checkouts, {}, &Checkout::GetQueueLength);
    return shortest->HasMaxQueue() ? nullptr : shortest;
}

void Supermarket::RemoveFromCheckout(const StoreClient& client) {
    // The client's checkout is not recorded here, so each one is asked.
    for (const auto& checkout : checkouts) checkout->RemoveFromQueue(client);
}

std::vector<ProductData*> Supermarket::GetAvailableProducts() const {
    std::vector<ProductData*> products;
    for (const auto& cupboard : cupboards) {
        // Two cupboards may stock the same product; comparing pointers keeps it to one entry.
        for (ProductData* product : cupboard->GetAvailableProducts()) AddOnce(products, product);
    }
    return products;
}

std::vector<engine::Ref<ShelvesList>> Supermarket::GetFullCupboardParts() const {
    std::vector<engine::Ref<ShelvesList>> parts;
    for (const auto& cupboard : cupboards) {
        std::ranges::copy_if(cupboard->ShelvesParts, std::back_inserter(parts), &ShelvesList::HasProducts);
    }
    return parts;
}

std::vector<engine::Ref<GymMachine>> Supermarket::GetAvailableGymMachines() const {
    std::vector<engine::Ref<GymMachine>> machines;
    std::ranges::copy_if(gymMachines, std::back_inserter(machines), &GymMachine::IsAvailableForClients);
    return machines;
}

std::vector<const GymMachineTypeData*> Supermarket::GetGymMachinesTypes() const {
    std::vector<const GymMachineTypeData*> types;
    // Types are compared by address, so three machines sharing one type object give one entry.
    for (const auto& machine : gymMachines) AddOnce(types, machine->GymMachineData()->GymMachineType());
    return types;
}

engine::Ref<Cupboard> Supermarket::FindShelfById(int furnitureId) const {
    // The projection compares each cupboard's id with `furnitureId`; the first match wins, and no
    // match gives an empty reference.
    const auto found = std::ranges::find(cupboards, furnitureId, &Cupboard::FurnitureId);
    return found != cupboards.end() ? *found : nullptr;
}

void Supermarket::AddNewFurnitureIfNeeded(Furniture& furniture) {
    // Each call ignores the other's kind, so the order of the two does not matter.
    AdoptIfKind(furniture, cupboards, *CupboardsParent);
    AdoptIfKind(furniture, gymMachines, *GymMachinesParent);
}

void Supermarket::RemoveFurniture(const Furniture& furniture) {
    // Matches by address, not by id, so furniture that is not a listed cupboard changes nothing.
    std::erase_if(cupboards, [&](const auto& cupboard) { return cupboard.Get() == &furniture; });
}

void Supermarket::SaveData(bool force) {
    // The pieces get `false` even when `force` is set, so `DataSaver` is called here at most once,
    // after all of them.
    for (const auto& cupboard : cupboards) cupboard->SaveData(false);
    for (const auto& machine : gymMachines) machine->SaveData(false);
    if (force) DataSaver::Instance()->SaveData();
}

}  // namespace game
