#pragma once

#include <array>
#include <vector>

#include "base/event.h"
#include "game/cars/help_types.h"
#include "game/singleton/singleton.h"

namespace game {

class ClientCar;
class FuelType;
class GasPump;
class GasPumpUpgrade;

/// Keeps the pumps in step with the upgrades and the cisterns, and lists the cars that wait for the player.
class GasPumpsManager final : public Singleton<GasPumpsManager> {
public:
    using Pumps = std::vector<engine::Ref<GasPump>>;
    static constexpr int NoLevel = -1;

    engine::Ref<engine::Node> gasPumpsContainer;
    std::vector<game::GasPumpUpgrade*> gasPumpUpgrades;

    static base::Event<HelpTypes>& HelpNeededClientsChanged();
    /// Raised after the player has bought an upgrade.
    static base::Event<>& GasPumpUpgrade();

    void Init();

    /// The highest unlocked level, or `NoLevel`.
    int GetLevelForFuelType(const FuelType* fuelType) const;
    /// Takes no money.
    void UnlockUpgrade(const game::GasPumpUpgrade& upgrade, bool notify);
    void UnlockFirstGasPumpOfType(const FuelType* fuelType);
    void UpdateGasPumpsActive();
    void RefreshGasPumpUpgrades();

    const Pumps& GetGasPumps() const { return gasPumps; }
    Pumps GetActiveGasPumps() const;
    Pumps GetFreeGasPumps() const;
    Pumps GetActiveGasPumpWithPrice() const;

    void AddClientToHelpNeeded(ClientCar& car, HelpTypes helpType);
    void RemoveClientFromHelpNeeded(ClientCar& car);
    /// In the order in which they asked.
    const std::vector<engine::Ref<ClientCar>>& HelpNeededClients(HelpTypes helpType) const {
        return helpNeededClients[static_cast<std::size_t>(helpType)];
    }
    int GetClientsHelpNeededCount(HelpTypes helpType) const;
    int GetClientsHelpNeededCountTotal() const;

private:
    void OnCreate() override;
    void FuelCisternOnFillAmountChanged(FuelType* fuelType);

    Pumps gasPumps;
    std::array<std::vector<engine::Ref<ClientCar>>, 2> helpNeededClients;  ///< By `HelpTypes`.
};

}  // namespace game
