/*
 * Collects the cisterns under one container, shows those whose fuel is licensed and carries their
 * fill to and from the save. The active flag of each node is the record of what is shown, and
 * saving and the queries read it from there. OnCreate has to run before the rest, as it builds the
 * list.
 */
#include "game/fuel/cisterns_manager.h"

#include <cmath>

#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/fuel_type.h"
#include "game/save/data_saver.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

constexpr float NewCisternFill = 500;

}  // namespace

void CisternsManager::OnCreate() {
    Singleton::OnCreate();
    // Hidden cisterns are collected too, since a later licence shows them from this same list.
    fuelCisterns = cisternsContainer->GetAllInChildren<FuelCistern>(engine::Inactive::Include);
}

void CisternsManager::UpdateCisterns(bool rebuildNavMesh) {
    const auto savedFills = DataSaver::Instance()->GetCisternsStates();
    for (const auto& cistern : fuelCisterns) {
        const float* saved = savedFills.Find(cistern->FuelType->Id());
        // Shown first, so that whoever hears of the fill sees the cisterns as they are now.
        cistern->GetNode().SetActive(FuelSupplyManager::Instance()->IsFuelLicensed(cistern->FuelType));
        // Saving here would write out every shown cistern, including those whose saved fill this
        // loop has not loaded yet.
        cistern->SetFillAmount(saved ? *saved : NewCisternFill, false);
    }
    if (rebuildNavMesh) TheShop().UpdateNavmesh();
}

void CisternsManager::SaveCisterns() {
    const auto shown = GetActiveCisterns();
    for (const auto& cistern : shown) {
        // Only the last cistern asks for the file, so three cisterns cost one write. With none
        // shown, nothing is saved.
        const bool writeFile = cistern == shown.back();
        // A fill of 37.9 is saved as 37.
        DataSaver::Instance()->SaveCistern(cistern->FuelType->Id(), std::trunc(cistern->FillAmount()),
                                           writeFile);
    }
}

engine::Ref<FuelCistern> CisternsManager::FindCisternWithFuelType(const FuelType* fuelType) const {
    for (const auto& cistern : fuelCisterns) {
        if (cistern->FuelType == fuelType) return cistern;
    }
    return nullptr;
}

engine::Ref<FuelCistern> CisternsManager::FindCisternWithFuelType(const FuelOrderData& order) const {
    return FindCisternWithFuelType(order.fuelType);
}

bool CisternsManager::IsCisternActive(const FuelType* fuelType) const {
    const auto cistern = FindCisternWithFuelType(fuelType);
    return cistern && cistern->GetNode().IsActiveSelf();
}

std::vector<engine::Ref<FuelCistern>> CisternsManager::GetActiveCisterns() const {
    auto shown = fuelCisterns;
    std::erase_if(shown, [](const auto& cistern) { return !cistern->GetNode().IsActiveSelf(); });
    return shown;
}

}  // namespace game
