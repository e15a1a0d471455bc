/*
 * Draws one gas pump upgrade in the shop and sells it. Init chooses the upgrade and draws it;
 * after that, changes to the store level, licences, cisterns or pump upgrades each redraw the
 * whole entry while it is enabled. Nothing is cached between redraws, so texts, colours and
 * buttons are worked out afresh from the upgrade and the save. The purchase itself redraws nothing
 * directly.
 */
#include "game/screens/shop/gas_pump_upgrade_entry.h"

#include "base/text.h"
#include "engine/canvas/graphics.h"
#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/gas_pump_upgrade.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"

namespace game {

namespace {

std::string NameOf(const FuelSupplyLicenseData& license) {
    // The product id counts from 0, so the licence with id 0 is numbered 1. The two overloads let
    // ListRequirements name either kind of requirement.
    return NumberedText(license.GetName(), license.productId);
}

std::string NameOf(const GasPumpUpgrade& upgrade) {
    return upgrade.GetName();
}

}  // namespace

void GasPumpUpgradeEntry::OnEnable() {
    LocalizedWidget::OnEnable();
    // Takes and ignores any arguments, so one handler fits events that pass different things.
    const auto render = [this](auto...) { Render(); };
    GameManager::StoreLevelChanged().Subscribe(&whileEnabled, render);
    FuelSupplyManager::LicenseUnlocked().Subscribe(&whileEnabled, render);
    FuelSupplyManager::NewCisternUnlocked().Subscribe(&whileEnabled, render);
    GasPumpsManager::GasPumpUpgrade().Subscribe(&whileEnabled, render);
}

void GasPumpUpgradeEntry::OnDisable() {
    LocalizedWidget::OnDisable();
    // The four subscriptions hang on this member and not on the entry, so renewing its lifetime
    // ends them together. The base class only removes the language subscription.
    whileEnabled.RenewLifetime();
}

void GasPumpUpgradeEntry::Init(IBuyable& item) {
    // An item of another type makes the cast throw std::bad_cast. Only the address is kept, so the
    // item must outlive its use here.
    gasPumpUpgrade = &dynamic_cast<GasPumpUpgrade&>(item);
    Render();
}

void GasPumpUpgradeEntry::Render() {
    // Both steps return early while no upgrade is set, so an event that arrives before Init is
    // harmless.
    UpdateData();
    UpdateAvailable();
}

// Lists every requirement, met or not, one to a line. The label has a single colour: with two
// licences and one still locked, both lines appear in badColor. Without requirements the label is
// hidden.
template <class Requirement>
void GasPumpUpgradeEntry::ListRequirements(engine::Label& label,
                                           const std::vector<Requirement*>& requirements) const {
    std::vector<std::string> lines;
    bool allMet = true;
    for (const Requirement* requirement : requirements) {
        lines.push_back(Localized("UI_REQUIRED") + ": " + NameOf(*requirement));
        allMet = allMet && requirement->IsUnlocked();
    }
    label.GetNode().SetActive(!lines.empty());
    label.SetText(base::Join(lines, "\n"));
    label.color = allMet ? goodColor : badColor;
}

void GasPumpUpgradeEntry::UpdateData() {
    if (!gasPumpUpgrade) return;
    Name->SetText(gasPumpUpgrade->GetName());
    for (const auto& label : Desc) label->SetText(gasPumpUpgrade->GetDescription());
    Price->SetText(PriceText(gasPumpUpgrade->unitPrice));

    const int level = gasPumpUpgrade->RequiredStoreLevel;
    RequiredStoreLevel->SetText(NumberedText("UI_REQUIRED_STORE_LEVEL", level));
    // Compares the raw levels, while the caption adds 1: a required level of 3 reads as 4 and is
    // met by a saved 3.
    RequiredStoreLevel->color = DataSaver::Instance()->GetStoreLevel() < level ? badColor : goodColor;
    ListRequirements(*RequiredLicense, gasPumpUpgrade->requiredFuelSupplyLicenses);
    ListRequirements(*RequiredGasPumpUpgrade, gasPumpUpgrade->requiredGasPumpUpgrades);
}

void GasPumpUpgradeEntry::UpdateAvailable() {
    if (!gasPumpUpgrade) return;
    const bool available = gasPumpUpgrade->IsAvailableToBuy();
    ownedLicenseGroup->SetActive(available);
    notOwnedLicenseGroup->SetActive(!available);
    // The groups above follow whether the upgrade can be bought, the button and the label whether
    // it is already owned; the two are asked separately.
    buyButton->SetActive(!gasPumpUpgrade->IsUnlocked());
    ownedLabel->SetActive(gasPumpUpgrade->IsUnlocked());
}

void GasPumpUpgradeEntry::OnBuyClick() {
    PlayUi(UIClipType::CLICK);
    const GasPumpUpgrade& upgrade = *gasPumpUpgrade;
    const auto unlock = [&upgrade] { GasPumpsManager::Instance()->UnlockUpgrade(upgrade, true); };
    // The upgrade is unlocked inside this call, before the dollars are taken. If they do not
    // suffice, the click is the only sound.
    if (!TryBuyWithDollars(upgrade.unitPrice, unlock)) return;
    PlayUi(UIClipType::COMPLETED);
}

}  // namespace game
