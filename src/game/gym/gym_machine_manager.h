#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "game/singleton/singleton.h"

namespace game {

class GymMachineData;
class GymMachineLicenseData;

/// Knows every gym machine and its licence.
class GymMachineManager final : public Singleton<GymMachineManager> {
public:
    std::vector<GymMachineLicenseData*> LicensedGymMachines;
    base::Event<GymMachineLicenseData*> OnNewLicenseBought;

    /// By product id.
    const std::map<int, GymMachineData*>& GymMachinesMap() const { return gymMachinesMap; }
    /// Licence by licence. It also links each machine to its licence.
    std::vector<GymMachineData*> GetAllGymMachines();
    void UnlockLicense(GymMachineLicenseData* license);

private:
    void OnCreate() override;

    std::map<int, GymMachineData*> gymMachinesMap;
};

}  // namespace game
