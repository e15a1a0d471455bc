/*
 * Spawns the hired worker and prices a hire by its length.
 */
#include "game/store_services/worker_service.h"

#include <algorithm>

#include "game/workers/worker_manager.h"

namespace game {

void WorkerService::StartService() {
    WorkerManager::Instance()->SpawnWorker(*brainProvider, *this);
}

HirePrice WorkerService::GetPrice(int daysCount) const {
    // The first day is the base price: 3 days give 2 extra, 0 counts as 1.
    const int extraDays = std::clamp(daysCount, 1, MaxDays) - 1;
    return {baseDollarPrice + extraDayDollarPrice * extraDays, extraDayPremiumPrice * extraDays};
}

}  // namespace game
