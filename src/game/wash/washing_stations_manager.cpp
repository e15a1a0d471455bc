/*
 * Keeps the list of bays and passes changes of stock on to CleaningFluidType. Such changes should
 * come through here, because this is where the event that the low supply signs listen to is
 * raised. OnCreate collects the bays and has to run before Init walks the list.
 */
#include "game/wash/washing_stations_manager.h"

#include <algorithm>

#include "game/wash/cleaning_fluid.h"
#include "game/wash/washing_data.h"
#include "game/wash/washing_station.h"
#include "wrenly/list_extensions.h"

namespace game {

base::Event<CleaningFluidType*>& WashingStationsManager::CleaningFluidAmountChanged() {
    struct Changed : base::Event<CleaningFluidType*> {};
    return base::Static<Changed>();
}

base::Event<>& WashingStationsManager::WashingStationEndFilling() {
    struct Ended : base::Event<> {};
    return base::Static<Ended>();
}

void WashingStationsManager::OnCreate() {
    Singleton::OnCreate();
    washingStations = washingStationsContainer->GetAllInChildren<WashingStation>(engine::Inactive::Include);
}

void WashingStationsManager::Init() {
    for (const auto& station : washingStations) station->Init();
}

engine::Ref<WashingStation> WashingStationsManager::GetWashingStation() const {
    return Wrenly::Utils::ListExtensions::RandomItem(washingStations);
}

float WashingStationsManager::WashPrice() const {
    return WashingData->MyStorePrice();
}

float WashingStationsManager::GetCleaningFluidAmount(int productId) const {
    // This looks up by index while IncreaseCleaningFluidAmount searches by id, so the two agree
    // only while each id equals its index.
    const bool exists = productId >= 0 && productId < std::ssize(cleaningFluidTypes);
    return exists ? cleaningFluidTypes[productId]->GetAmount() : 0;
}

void WashingStationsManager::IncreaseCleaningFluidAmount(int productId, int amount) {
    const auto fluid = std::ranges::find(cleaningFluidTypes, productId, &CleaningFluidType::Id);
    if (fluid == cleaningFluidTypes.end()) return;
    (*fluid)->AddAmount(static_cast<float>(amount));
    // Raised after the stock is saved, so that listeners read the new amount.
    CleaningFluidAmountChanged().Raise(*fluid);
}

void WashingStationsManager::DecreaseCleaningFluidAmount(int productId, int amount) {
    // Taking 3 from a stock of 2 leaves 0, as AddAmount clamps, and the event is still raised.
    IncreaseCleaningFluidAmount(productId, -amount);
}

}  // namespace game
