/*
 * Draws the shop's gauges for fuel and cleaning fluid and keeps them current. On creation an entry
 * subscribes to a change event, and it redraws when the event carries the same pointer that
 * Initialize stored. Both Render methods pass their figures to ShowStock, and a change of locale
 * calls Render too, so Render has to cope with a type that is still null.
 */
#include "game/screens/shop/stock_entries.h"

#include "engine/canvas/graphics.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_type.h"
#include "game/hud/progress_bar.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/washing_stations_manager.h"

namespace game {

void StockEntry::ShowStock(const std::string& name, float amount, float capacity, const std::string& unit) {
    nameLabel->SetText(name);
    statusLabel->SetText(base::Format("{0}/{1} {2}", amount, capacity, unit));
    // The bar gets a fraction: 30 of 120 gives 0.25.
    statusProgressBar->UpdateValue(amount / capacity);
}

void FuelEntry::OnCreate() {
    FuelCistern::FillAmountChanged().Subscribe(this, &FuelEntry::TryRender);
}

void FuelEntry::Initialize(const FuelType& type) {
    // Only the address is kept, so the type must outlive this entry.
    fuelType = &type;
    Render();
}

void FuelEntry::TryRender(const FuelType* changed) {
    if (changed == fuelType) Render();
}

void FuelEntry::Render() {
    if (!fuelType) return;
    const auto cistern = CisternsManager::Instance()->FindCisternWithFuelType(fuelType);
    // A cistern whose node is switched off counts as not built, just like one that was not found.
    const bool built = cistern && cistern->GetNode().IsActiveSelf();
    GetNode().SetActive(built);
    if (built)
        ShowStock(fuelType->LocalizedName(), cistern->FillAmount(), cistern->Capacity(),
                  fuelType->LocalizedUnit());
}

void CleaningFluidEntry::OnCreate() {
    WashingStationsManager::CleaningFluidAmountChanged().Subscribe(this, &CleaningFluidEntry::TryRender);
}

void CleaningFluidEntry::Initialize(const CleaningFluidType& type) {
    cleaningFluidType = &type;
    Render();
}

void CleaningFluidEntry::TryRender(const CleaningFluidType* changed) {
    if (changed == cleaningFluidType) Render();
}

void CleaningFluidEntry::Render() {
    if (const CleaningFluidType* fluid = cleaningFluidType) {
        ShowStock(fluid->LocalizedName(), fluid->GetAmount(), fluid->maxCapacity, fluid->LocalizedUnit());
    }
}

}  // namespace game
