#pragma once

#include <vector>

#include "game/singleton/singleton.h"

namespace game {

class FuelCistern;
class FuelOrderData;
class FuelType;

/// Shows the cisterns that the licences allow, and loads and saves their fill.
class CisternsManager final : public Singleton<CisternsManager> {
public:
    engine::Ref<engine::Node> cisternsContainer;

    void Init() { UpdateCisterns(false); }
    void UpdateCisterns(bool rebuildNavMesh);
    /// Saves whole units only.
    void SaveCisterns();

    /// Shown or not; empty when the fuel has none.
    engine::Ref<FuelCistern> FindCisternWithFuelType(const FuelType* fuelType) const;
    engine::Ref<FuelCistern> FindCisternWithFuelType(const FuelOrderData& order) const;
    bool IsCisternActive(const FuelType* fuelType) const;
    std::vector<engine::Ref<FuelCistern>> GetActiveCisterns() const;

private:
    void OnCreate() override;

    std::vector<engine::Ref<FuelCistern>> fuelCisterns;
};

}  // namespace game
