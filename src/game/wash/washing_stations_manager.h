#pragma once

#include <vector>

#include "base/event.h"
#include "game/singleton/singleton.h"

namespace game {

class CleaningFluidType;
class WashingData;
class WashingStation;

/// Holds the wash bays, the price of a wash and the stock of cleaning fluid.
class WashingStationsManager final : public Singleton<WashingStationsManager> {
public:
    /// The id, and the index, of the fluid that washes use.
    static constexpr int WashFluid = 0;

    engine::Ref<engine::Node> washingStationsContainer;
    std::vector<CleaningFluidType*> cleaningFluidTypes;  ///< Each one's id is its index.
    game::WashingData* WashingData = nullptr;

    static base::Event<CleaningFluidType*>& CleaningFluidAmountChanged();
    /// A filler truck has unloaded.
    static base::Event<>& WashingStationEndFilling();

    void Init();
    /// Any one of them; empty when there is none.
    engine::Ref<WashingStation> GetWashingStation() const;

    /// What the shop asks for one wash.
    float WashPrice() const;

    /// 0 for a fluid that does not exist.
    float GetCleaningFluidAmount(int productId) const;
    bool HasWashFluid() const { return GetCleaningFluidAmount(WashFluid) > 0; }
    bool IsWashFluidLow() const { return GetCleaningFluidAmount(WashFluid) <= 1; }
    void IncreaseCleaningFluidAmount(int productId, int amount);
    void DecreaseCleaningFluidAmount(int productId, int amount);

private:
    void OnCreate() override;

    std::vector<engine::Ref<WashingStation>> washingStations;
};

}  // namespace game
