#pragma once

#include "game/screens/localized_widget.h"
#include "game/screens/shop/store_view.h"

namespace game {

class CleaningFluidOrderData;
class FuelOrderData;

/// The row that sells one fuel delivery.
class BuyFuelOrderEntry final : public LocalizedWidget, public IUpdatable {
public:
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> RequiredLicense;
    engine::Ref<engine::Node> ownedLicenseGroup;  ///< Holds the buy button, which does not test the licence.
    engine::Ref<engine::Node> notOwnedLicenseGroup;

    void Init(IBuyable& item) override;
    void UpdateState() override { UpdateAvailable(); }
    void UpdateData();
    void UpdateAvailable();
    /// Refused in silence while an order runs or a tanker is on the road.
    void OnBuyClick();

private:
    void LocaleChanged() override { UpdateData(); }

    FuelOrderData* fuelOrderData = nullptr;
};

/// The row that sells one delivery of cleaning fluid.
class BuyCleaningFluidOrderEntry final : public LocalizedWidget, public IUpdatable {
public:
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Label> Price;

    void Init(IBuyable& item) override;
    void UpdateState() override {}
    void UpdateData();
    /// Refused in silence while an order runs, a truck is on the road or the stock is full.
    void OnBuyClick();

private:
    void LocaleChanged() override { UpdateData(); }

    CleaningFluidOrderData* orderData = nullptr;
};

}  // namespace game
