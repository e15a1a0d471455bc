#pragma once

#include <string>

#include "game/catalogue/general_product.h"
#include "game/store_services/store_service.h"

namespace game {

class WorkerBrainProvider;

struct HirePrice {
    int dollars = 0;
    int premium = 0;

    bool operator==(const HirePrice&) const = default;
};

/// A worker for hire by the day. Its brain provider decides the job; the brain notices when the hire ends.
class WorkerService : public StoreService, public IBuyable {
public:
    static constexpr int MaxDays = 7;

    const WorkerBrainProvider* brainProvider = nullptr;
    int baseDollarPrice = 0;
    int extraDayDollarPrice = 0;
    int extraDayPremiumPrice = 0;

    bool CanRun() const override { return true; }
    void StartService() override;

    float GetPrice() const override { return static_cast<float>(Price); }
    std::string GetName() const override { return NameKey; }
    /// `daysCount` is clamped to 1 to `MaxDays`.
    HirePrice GetPrice(int daysCount) const;
};

class CarWasherWorkerService final : public WorkerService {};
class CashierWorkerService final : public WorkerService {};
class GasPumpsWorkerService final : public WorkerService {};

}  // namespace game
