#pragma once

#include <deque>
#include <map>
#include <memory>

#include "content/kit/model.h"
#include "content/models/gym.h"
#include "game/catalogue/furniture_data.h"
#include "game/catalogue/license_data.h"
#include "game/catalogue/product_data.h"
#include "game/catalogue/section_data.h"
#include "game/clock/day_settings.h"
#include "game/economy/level_table.h"
#include "game/fuel/fuel_order_data.h"
#include "game/fuel/fuel_supply_license_data.h"
#include "game/fuel/fuel_type.h"
#include "game/fuel/gas_pump_upgrade.h"
#include "game/gym/gym_machine_data.h"
#include "game/store_services/store_service.h"
#include "game/wash/cleaning_fluid.h"
#include "game/wash/washing_data.h"
#include "game/workers/worker_brain_provider.h"

namespace content {

/// Every definition of the game, as assets/catalogue/ gives it. The definitions point at one another, which
/// is why they lie in deques.
struct Catalogue {
    game::GameDataSO day;
    float clockSpeed = 0;       ///< Seconds on the day's clock in one second of play.
    float longestDelivery = 0;  ///< Seconds for one line of a cart.
    std::vector<game::LevelUpData> levels;
    std::deque<game::SectionData> sections;

    std::deque<game::ProductLicenseData> productLicenses;
    std::deque<game::ProductData> products;
    std::map<const game::ProductData*, Model> packages;
    std::deque<game::ProductClassData> productClasses;
    std::deque<game::ProductProducerData> producers;
    std::deque<game::FurnitureData> furniture;

    std::deque<game::GymMachineData> gymMachines;
    std::map<const game::GymMachineData*, GymMachineKind> gymModels;
    std::deque<game::GymMachineTypeData> gymMachineTypes;
    std::deque<game::GymMachineTrainingTypeData> trainings;

    /// These three go together, index by index.
    std::deque<game::FuelType> fuels;
    std::deque<game::FuelSupplyLicenseData> fuelLicenses;
    std::vector<float> cisternCapacities;
    std::deque<game::FuelOrderData> fuelOrders;
    std::deque<game::GasPumpUpgrade> pumpUpgrades;

    game::WashingData wash;
    std::deque<game::CleaningFluidType> cleaningFluids;
    std::deque<game::CleaningFluidOrderData> fluidOrders;

    /// The workers, then the warehouse service.
    std::vector<std::unique_ptr<game::StoreService>> services;
    std::vector<std::unique_ptr<game::WorkerBrainProvider>> brainProviders;
};

/// The runtime's catalogue. The first call reads it and adds its icons to the resources; it throws
/// `AssetError` for a missing or malformed file.
Catalogue& TheCatalogue();

/// The addresses of a list of definitions, as the game's components take them.
template <class T>
std::vector<T*> PointersTo(std::deque<T>& definitions) {
    std::vector<T*> pointers;
    for (T& definition : definitions) pointers.push_back(&definition);
    return pointers;
}

}  // namespace content
