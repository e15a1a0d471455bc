/*
 * Indexes the machines listed by the licences, hands them out linked to their licence, and unlocks
 * a licence so that the shop refreshes its machines and listeners hear of it.
 */
#include "game/gym/gym_machine_manager.h"

#include "game/gym/gym_machine_data.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"

namespace game {

void GymMachineManager::OnCreate() {
    Singleton::OnCreate();
    for (const GymMachineLicenseData* license : LicensedGymMachines) {
        // A product id that occurs twice keeps its first machine, as `emplace` does not overwrite.
        for (auto* machine : license->Licensed<GymMachineData>())
            gymMachinesMap.emplace(machine->productId, machine);
    }
}

std::vector<GymMachineData*> GymMachineManager::GetAllGymMachines() {
    std::vector<GymMachineData*> machines;
    for (GymMachineLicenseData* license : LicensedGymMachines) {
        // The link matters, because a machine with a null licence reports itself as unlocked.
        for (auto* machine : license->Licensed<GymMachineData>())
            machines.emplace_back(machine)->SetLicense(license);
    }
    return machines;
}

void GymMachineManager::UnlockLicense(GymMachineLicenseData* license) {
    license->SetUnlocked();
    MainUi().ShopScreen->RefreshGymMachines(license->Licensed<GymMachineData>());
    OnNewLicenseBought.Raise(license);
}

}  // namespace game
