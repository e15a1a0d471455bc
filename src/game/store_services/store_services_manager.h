#pragma once

#include <string_view>
#include <vector>

#include "base/event.h"
#include "game/save/save_records.h"
#include "game/singleton/singleton.h"

namespace game {

class StoreService;

/// What a service needs to know beyond its definition.
struct RunServiceContext {
    virtual ~RunServiceContext() = default;
};

struct RunWorkerServiceContext final : RunServiceContext {
    explicit RunWorkerServiceContext(int days) : DaysDuration(days) {}

    int DaysDuration;
};

/// Runs the services that the player has bought, saves them and ends them when their time is up.
class StoreServicesManager final : public Singleton<StoreServicesManager> {
public:
    static constexpr std::string_view ServicesIds[] = {"carwasher_worker", "cashier_worker",
                                                       "gasPumps_worker", "move_cardboxes_to_warehouse"};

    std::vector<StoreService*> Services;

    base::Event<StoreService&> ServiceDidStarted;
    base::Event<StoreService&> ServiceDidStopped;

    /// Starts the saved services that are still running.
    void Init();

    bool CanRunService(const StoreService& service) const;
    /// Takes no money. A time-based service needs a `RunWorkerServiceContext`, and throws without one.
    void RunService(StoreService& service, const RunServiceContext& context = {});

    bool IsServiceActive(const StoreService& service) const;
    bool IsServiceActive(std::string_view id) const { return FindRecord(id) != nullptr; }
    /// Logs an error and gives zero for a service that is not active.
    GameTimeSpan GetServiceTimeLeft(const StoreService& service) const;
    /// Null when unknown.
    StoreService* GetByID(std::string_view id) const;

private:
    using Record = ActiveStoreServiceSaveTable;

    void OnFrame() override;
    void OnNewDayStarted();
    void Restore(std::size_t index);
    void StartFor(StoreService& service, GameTimeSpan duration);
    void Start(StoreService& service);
    void Stop(StoreService& service);
    void Drop(std::size_t index);
    const Record* FindRecord(std::string_view id) const;

    std::vector<Record> _activeStoreServices;
};

}  // namespace game
