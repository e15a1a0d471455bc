#pragma once

#include "base/event.h"
#include "game/ads/rewarded_type.h"
#include "game/screens/widget_types.h"

namespace game {

/// The order slot of one supply, as the widgets that follow it see it.
class SupplyOrders {
public:
    virtual ~SupplyOrders() = default;

    static const SupplyOrders& Fuel();
    static const SupplyOrders& CleaningFluid();

    virtual base::Event<>& OrderStarted() const = 0;
    virtual base::Event<>& OrderEnded() const = 0;
    virtual bool IsCountingDown() const = 0;
    virtual float RemainTime() const = 0;
    virtual bool IsTruckComing() const = 0;
    virtual void SpeedUp() const = 0;
    virtual RewardedType SpeedUpReward() const = 0;
};

/// A widget that redraws twice a second, and when its supply's order starts or ends.
class SupplyOrderWidget : public engine::Component {
public:
    explicit SupplyOrderWidget(const SupplyOrders& orders) : orders(orders) {}

    virtual void Render() = 0;

protected:
    const SupplyOrders& orders;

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
    FuelOrderStatus() : OrderStatus(SupplyOrders::Fuel()) {}
};

class CleaningFluidsOrderStatus final : public OrderStatus {
public:
    CleaningFluidsOrderStatus() : OrderStatus(SupplyOrders::CleaningFluid()) {}
};

/// The label that tells when the next delivery of a supply comes.
class OrderTimeElement : public SupplyOrderWidget {
public:
    engine::Ref<engine::Label> label;

    using SupplyOrderWidget::SupplyOrderWidget;
    void Render() override;
};

class FuelOrderTimeElement final : public OrderTimeElement {
public:
    FuelOrderTimeElement() : OrderTimeElement(SupplyOrders::Fuel()) {}
};

class CleaningFluidOrderTimeElement final : public OrderTimeElement {
public:
    CleaningFluidOrderTimeElement() : OrderTimeElement(SupplyOrders::CleaningFluid()) {}
};

}  // namespace game
