#pragma once

#include <string>

#include "game/screens/localized_widget.h"

namespace game {

class CleaningFluidType;
class FuelType;
class ProgressBar;

/// A gauge of how much of a supply the station holds.
class StockEntry : public LocalizedWidget {
public:
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> statusLabel;
    engine::Ref<ProgressBar> statusProgressBar;

    virtual void Render() = 0;

protected:
    void ShowStock(const std::string& name, float amount, float capacity, const std::string& unit);

private:
    void LocaleChanged() override { Render(); }
};

/// The gauge of one fuel's cistern. It hides its node while the station has no such cistern.
class FuelEntry final : public StockEntry {
public:
    void Initialize(const FuelType& type);
    void Render() override;
    void TryRender(const FuelType* changed);

private:
    void OnCreate() override;

    const FuelType* fuelType = nullptr;
};

/// The gauge of one cleaning fluid.
class CleaningFluidEntry final : public StockEntry {
public:
    void Initialize(const CleaningFluidType& type);
    void Render() override;
    void TryRender(const CleaningFluidType* changed);

private:
    void OnCreate() override;

    const CleaningFluidType* cleaningFluidType = nullptr;
};

}  // namespace game
