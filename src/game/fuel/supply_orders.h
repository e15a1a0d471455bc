#pragma once

#include "base/event.h"

namespace game {

struct DeliverySaveTable;

/// One order at a time of something that comes by road: a countdown, then a truck. Both survive a restart.
class SupplyOrders {
public:
    base::Event<> OnOrderStarted;
    /// The countdown is over and the truck has set off.
    base::Event<> OnOrderEnded;

    virtual ~SupplyOrders() = default;

    /// Picks up the saved order. A truck that was on the road starts its route again.
    void Init();

    /// True only during the countdown.
    bool HasActiveOrder() const { return HasOrder() && remainTime > 0; }
    /// Seconds of play until the truck sets off.
    float RemainTime() const { return remainTime; }
    /// True from the end of the countdown until the truck has unloaded.
    bool TankerOnRoad() const { return tankerOnRoad; }

    /// Sends the truck at once. Does nothing outside the countdown.
    void SpeedupCurrentOrder();
    void RegisterCompletedDelivery();

protected:
    /// Makes the order of that id the current one and starts its countdown.
    void StartCountdown(int id, float seconds);
    void CountDown();
    int OrderId() const { return orderId; }

private:
    static constexpr int NoOrder = -1;

    virtual DeliverySaveTable LoadRecord() const = 0;
    virtual void SaveRecord(int id, float remaining, bool onRoad) const = 0;
    /// Whether the current order is known and has somewhere to go.
    virtual bool CanDeliver() const = 0;
    virtual void SendTruck() = 0;
    virtual void OnCountdownEnded() {}

    bool HasOrder() const { return orderId != NoOrder; }
    void EndCurrentOrder();
    void Save();

    int orderId = NoOrder;
    float remainTime = 0;
    float lastRemainTimeSave = 0;
    bool tankerOnRoad = false;
};

}  // namespace game
