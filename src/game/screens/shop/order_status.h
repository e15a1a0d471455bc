#pragma once

#include "game/ads/rewarded_type.h"
#include "game/screens/widget_types.h"

namespace game {

class SupplyOrders;

enum class Supply { Fuel, CleaningFluid };

/// A widget that redraws twice a second, and when the order of its supply starts or ends.
class SupplyOrderWidget : public engine::Component {
public:
    explicit SupplyOrderWidget(Supply supply) : supply(supply) {}

    virtual void Render() = 0;

protected:
    SupplyOrders& Orders() const;

    const Supply supply;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float timer = 0;
};

/// The buttons that hurry a running order, for premium currency or for a video.
class OrderStatus : public SupplyOrderWidget {
public:
    engine::Ref<engine::Node> speedUpButtonsGroup;  ///< Not this component's own node.
    engine::Ref<engine::Label> premiumPrice;

    using SupplyOrderWidget::SupplyOrderWidget;
    void Render() override;
    void UpdatePremiumVal();
    void OnSpeedUpAdsClick();
    void OnSpeedUpPremiumClick();

private:
    int premiumVal = 0;
};

class FuelOrderStatus final : public OrderStatus {
public:
    FuelOrderStatus() : OrderStatus(Supply::Fuel) {}
};

class CleaningFluidsOrderStatus final : public OrderStatus {
public:
    CleaningFluidsOrderStatus() : OrderStatus(Supply::CleaningFluid) {}
};

/// The label that tells when the next delivery of a supply comes.
class OrderTimeElement : public SupplyOrderWidget {
public:
    engine::Ref<engine::Label> label;

    using SupplyOrderWidget::SupplyOrderWidget;
    void Render() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsTruckComing() const;
};

class FuelOrderTimeElement final : public OrderTimeElement {
public:
    FuelOrderTimeElement() : OrderTimeElement(Supply::Fuel) {}
};

class CleaningFluidOrderTimeElement final : public OrderTimeElement {
public:
    CleaningFluidOrderTimeElement() : OrderTimeElement(Supply::CleaningFluid) {}
};

}  // namespace game
