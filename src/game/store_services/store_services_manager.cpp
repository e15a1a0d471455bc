/*
 * Keeps a saved record for each running time-based or permanent service and drives the service
 * from it. `Init` restores the records, `RunService` adds them, and `OnFrame` removes those whose
 * time is up. The record list decides what counts as active, so it is changed before listeners are
 * told of a start or stop. Instant services start and stop in one call and leave no record.
 */
#include "game/store_services/store_services_manager.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "game/clock/game_time_manager.h"
#include "game/save/data_saver.h"
#include "game/store_services/store_service.h"

namespace game {
namespace {

base::TimeSpan TimeLeft(const ActiveStoreServiceSaveTable& record) {
    return record.End.AsTimeSpan() - GameTimeManager::Instance()->Now().AsTimeSpan();
}

// A service ends at the very moment its time left reaches zero.
bool HasEnded(const ActiveStoreServiceSaveTable& record) {
    return TimeLeft(record) <= base::TimeSpan();
}

bool IsTimeBased(const StoreService& service) {
    return service.ServiceType == StoreServiceType::TimeBasedService;
}

GameTimeSpan HiredDays(const RunServiceContext& context) {
    const auto* hire = dynamic_cast<const RunWorkerServiceContext*>(&context);
    if (!hire) throw base::ArgumentException("A time-based service needs the number of days.");
    return {hire->DaysDuration, 0};
}

}  // namespace

void StoreServicesManager::Init() {
    _activeStoreServices = DataSaver::Instance()->LoadActiveStoreServices();
    // Goes backwards because `Restore` may erase the current record. With three records, dropping
    // index 1 moves only index 2, which has already been visited.
    for (std::size_t index = _activeStoreServices.size(); index-- > 0;) Restore(index);
    GameTimeManager::Instance()->NewDayStarted.Subscribe(this, &StoreServicesManager::OnNewDayStarted);
}

void StoreServicesManager::Restore(std::size_t index) {
    // A copy, which stays valid after `Drop` erases the entry.
    const Record record = _activeStoreServices[index];
    StoreService* service = GetByID(record.ServiceID);
    if (!service) {
        base::LogError("Couldn't find service with id: {0}. Removing entry from active store services",
                       record.ServiceID);
        Drop(index);
    } else if (service->ServiceType == StoreServiceType::Permanent) {
        Start(*service);
    } else if (!IsTimeBased(*service)) {
        base::LogError(
            "Service with id: {0} is not set as TimeBasedService or Permanent. Removing entry from active "
            "store services",
            record.ServiceID);
        Drop(index);
    } else if (HasEnded(record)) {
        // The time ran out before this load, so the service was not started here and `StopService`
        // isn't called. Listeners are still told.
        Drop(index);
        ServiceDidStopped.Raise(*service);
    } else if (!service->OnlyDayService ||
               GameTimeManager::Instance()->CurrentDayState() == DayStateType::Day) {
        Start(*service);
    }
}

void StoreServicesManager::OnFrame() {
    for (std::size_t index = _activeStoreServices.size(); index-- > 0;) {
        const Record& record = _activeStoreServices[index];
        StoreService* service = GetByID(record.ServiceID);
        if (!service) {
            base::LogError("Service doesnt exists! ID: {0}", record.ServiceID);
            Drop(index);
        } else if (IsTimeBased(*service) && HasEnded(record)) {
            // Dropped before stopping, so that listeners of `ServiceDidStopped` already find the
            // service inactive. `record` refers into the list and must not be used after this.
            Drop(index);
            Stop(*service);
        }
    }
}

// Repeats `StartService` each morning for time-based services with time left, and raises
// `ServiceDidStarted` again. Records without a known service are left for `OnFrame` to remove.
void StoreServicesManager::OnNewDayStarted() {
    for (std::size_t index = _activeStoreServices.size(); index-- > 0;) {
        const Record& record = _activeStoreServices[index];
        StoreService* service = GetByID(record.ServiceID);
        if (service && IsTimeBased(*service) && !HasEnded(record)) Start(*service);
    }
}

bool StoreServicesManager::CanRunService(const StoreService& service) const {
    return !IsServiceActive(service) && service.CanRun();
}

// Does nothing, without a message, when the service is already active or has nothing to do. A
// missing worker context throws before a record is added.
void StoreServicesManager::RunService(StoreService& service, const RunServiceContext& context) {
    if (!CanRunService(service)) return;
    switch (service.ServiceType) {
        case StoreServiceType::Instant: Start(service); return Stop(service);
        case StoreServiceType::TimeBasedService: return StartFor(service, HiredDays(context));
        // The duration only fills in the record's end; `OnFrame` doesn't end permanent services by
        // time.
        case StoreServiceType::Permanent: return StartFor(service, service.TimeBasedServiceDuration);
    }
}

void StoreServicesManager::StartFor(StoreService& service, GameTimeSpan duration) {
    const GameTimeSpan now = GameTimeManager::Instance()->Now();
    // Recorded before the start, so listeners of `ServiceDidStarted` find the service active. Two
    // days hired on day 3 at noon end on day 5 at noon.
    _activeStoreServices.push_back(
        {service.ServiceID, now, GameTimeSpan(now.AsTimeSpan() + duration.AsTimeSpan())});
    Start(service);
    DataSaver::Instance()->SaveActiveStoreServices(_activeStoreServices, !IsTimeBased(service));
}

void StoreServicesManager::Start(StoreService& service) {
    service.StartService();
    ServiceDidStarted.Raise(service);
}

void StoreServicesManager::Stop(StoreService& service) {
    service.StopService();
    ServiceDidStopped.Raise(service);
}

void StoreServicesManager::Drop(std::size_t index) {
    _activeStoreServices.erase(_activeStoreServices.begin() + static_cast<std::ptrdiff_t>(index));
    DataSaver::Instance()->SaveActiveStoreServices(_activeStoreServices, false);
}

bool StoreServicesManager::IsServiceActive(const StoreService& service) const {
    return IsServiceActive(service.ServiceID);
}

GameTimeSpan StoreServicesManager::GetServiceTimeLeft(const StoreService& service) const {
    if (const Record* record = FindRecord(service.ServiceID)) return GameTimeSpan(TimeLeft(*record));
    base::LogError("Service is not active! Service ID: {0}", service.ServiceID);
    return GameTimeSpan::Zero;
}

StoreService* StoreServicesManager::GetByID(std::string_view id) const {
    const auto service = std::ranges::find(Services, id, &StoreService::ServiceID);
    return service == Services.end() ? nullptr : *service;
}

const StoreServicesManager::Record* StoreServicesManager::FindRecord(std::string_view id) const {
    const auto record = std::ranges::find(_activeStoreServices, id, &Record::ServiceID);
    return record == _activeStoreServices.end() ? nullptr : &*record;
}

}  // namespace game
