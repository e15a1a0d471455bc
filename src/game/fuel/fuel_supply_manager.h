#pragma once

#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "game/singleton/singleton.h"

namespace game {

class FuelOrderData;
class FuelSupplyLicenseData;
class FuelType;

/// Holds the fuel licences and knows every delivery that they sell.
class FuelSupplyManager final : public Singleton<FuelSupplyManager> {
public:
    std::vector<FuelSupplyLicenseData*> LicensedFuelSupplies;  ///< The first is free.

    static base::Event<>& LicenseUnlocked();
    /// Once for a licence that brings cisterns, with the fuel of the last of them.
    static base::Event<FuelType*>& NewCisternUnlocked();

    /// The deliveries by product id.
    const base::OrderedMap<int, FuelOrderData*>& FuelSuppliesMap() const { return fuelSuppliesMap; }
    const std::vector<FuelType*>& FuelTypes() const { return fuelTypes; }
    /// Tells each delivery its licence and lists them all.
    std::vector<FuelOrderData*> LoadAllOrderProducts();
    bool IsFuelLicensed(const FuelType* fuelType) const;
    void UnlockLicense(FuelSupplyLicenseData& license);

private:
    void OnCreate() override;
    void UnlockFirstLicense();
    void BringInNewCisterns();

    base::OrderedMap<int, FuelOrderData*> fuelSuppliesMap;
    std::vector<FuelType*> fuelTypes;
};

}  // namespace game
