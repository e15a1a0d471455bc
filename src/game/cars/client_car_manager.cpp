/*
 * Spawns client cars on a timer and picks the target, colour and need for help of each. Once the
 * game is initialized, `OnFrame` calls `GenerateNewClient` when the timer is due, and that
 * considers the wash before the pumps. Both `TrySpawn` methods end in `SendCar`, which gives the
 * car its context and then sets it moving. Cars for the wash also stay in `shoppingClientCars`
 * until the callback handed to them takes them out. Fuel types are drawn from a shuffled list that
 * carries over from one car to the next.
 */
#include "game/cars/client_car_manager.h"

#include <algorithm>

#include "game/cars/client_car_spawner.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/fuel/gas_pump.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/utility/utils.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"
#include "wrenly/list_extensions.h"

namespace game {
namespace {

constexpr float WashChance = 0.5f;
constexpr float FuelingHelpChance = 0.3f;
constexpr float WashingHelpChance = 0.4f;
constexpr int MostCarsWaitingForHelp = 2;
constexpr int FuelTypeTries = 10;
constexpr int FuelingsBeforeLesson = 5;

/// The first among equals; empty for an empty list.
engine::Ref<GasPump> HighestPump(const GasPumpsManager::Pumps& pumps) {
    const auto highest = std::ranges::max_element(pumps, {}, [](const auto& pump) { return pump->Level; });
    return highest == pumps.end() ? nullptr : *highest;
}

engine::Ref<GasPump> HighestFreePumpWith(const FuelType* fuelType) {
    auto pumps = GasPumpsManager::Instance()->GetFreeGasPumps();
    // `pumps` is a copy, so erasing from it leaves the manager's own pumps alone.
    std::erase_if(pumps, [fuelType](const auto& pump) { return !pump->Offers(fuelType); });
    return HighestPump(pumps);
}

bool HasRoomForHelpRequest() {
    // The limit covers fueling and washing together: with one driver waiting there is room for
    // another, with two there is none.
    return GasPumpsManager::Instance()->GetClientsHelpNeededCountTotal() < MostCarsWaitingForHelp;
}

/// A player who has never fueled by hand is made to, once.
bool IsFuelingLessonDue() {
    DataSaver& save = *DataSaver::Instance();
    // Tests for equality, so the lesson is due at exactly 5 fuelings without help and no longer at
    // 6.
    return save.GetFuelingWithoutHelp() == FuelingsBeforeLesson && save.GetFuelingHelp() == 0 &&
           HasRoomForHelpRequest();
}

}  // namespace

void ClientCarManager::OnCreate() {
    Singleton::OnCreate();
    GameManager::Initialized().Subscribe(this, &ClientCarManager::StartSpawning);
}

void ClientCarManager::StartSpawning() {
    ResetNextSpawnTimeout();
    ResetNextFuelTypes();
    allowSpawning = true;
}

void ClientCarManager::OnFrame() {
    if (!allowSpawning || GameTimeManager::Instance()->CurrentDayState() != DayStateType::Day) return;
    // `GenerateNewClient` comes last because it has side effects. When it finds no place for a
    // car, the timer is left as it was, and the next frame tries again.
    if (Environment::Instance()->IsSupermarketOpen() && spawnTimer.IsDue() && GenerateNewClient()) {
        spawnTimer.MarkArrival();
        ResetNextSpawnTimeout();
    }
}

void ClientCarManager::ResetNextSpawnTimeout() {
    const auto pumps = static_cast<float>(GasPumpsManager::Instance()->GetActiveGasPumps().size());
    // More pumps bring cars sooner: with the default base of 20 and 4 active pumps, the base drops
    // to 16 seconds.
    spawnTimer.Draw(BaseSpawnTime - pumps, RandomSpawnTime);
}

bool ClientCarManager::GenerateNewClient() {
    const auto anyColor = [this] {
        return Wrenly::Utils::ListExtensions::RandomItem(ClientCarSpawner->Colors);
    };
    const bool anyPumpFree = !GasPumpsManager::Instance()->GetFreeGasPumps().empty();
    const auto station = WashingStationsManager::Instance()->GetWashingStation();
    if (station && station->IsAvailable() && ChoosesWash(anyPumpFree)) {
        const engine::Color color = anyColor();
        return TrySpawnCarGoingToWashingStation(station, color, GetClientNeedHelp(HelpTypes::WithWashing));
    }
    const auto pump = anyPumpFree ? GetTargetGasPump() : GetPumpToQueueAt();
    // Can be null even with a free pump, when no free pump offers the fuel types that were tried.
    if (!pump) return false;
    const engine::Color color = anyColor();
    return TrySpawnCarGoingToGasPump(pump, color, GetClientNeedHelp(HelpTypes::WithFueling));
}

bool ClientCarManager::ChoosesWash(bool anyPumpFree) const {
    // Both switches count only while a pump is free. With none free the choice is left to chance,
    // whatever they say.
    if (anyPumpFree && forceOnlyGasFueling) return false;
    if (anyPumpFree && forceOnlyWashing) return true;
    return base::Random().Value() < WashChance;
}

engine::Ref<GasPump> ClientCarManager::GetTargetGasPump() {
    // A forced type gets no second choice: if no free pump offers it, no car is sent to a pump.
    if (forceGasPumpFuelType) return HighestFreePumpWith(forcedGasPumpFuelType);
    if (GasPumpsManager::Instance()->GetFreeGasPumps().empty()) return nullptr;
    // The types come from all active pumps, but only free ones can serve, so a drawn type may find
    // no pump. Each try uses up a type, and the limit keeps the search finite.
    for (int attempt = 0; attempt < FuelTypeTries; ++attempt) {
        if (const auto pump = HighestFreePumpWith(GetNextFuelType())) return pump;
    }
    return nullptr;
}

engine::Ref<GasPump> ClientCarManager::GetPumpToQueueAt() const {
    const auto priced = GasPumpsManager::Instance()->GetActiveGasPumpWithPrice();
    // The count includes cars bound for the wash. With 3 priced pumps, 3 cars still let another
    // one queue, but 4 do not.
    return ClientCarSpawner->ClientCars().size() > priced.size() ? nullptr : HighestPump(priced);
}

FuelType* ClientCarManager::GetNextFuelType() {
    if (nextFuelTypes.empty()) ResetNextFuelTypes();
    // Still empty after the refill when no active pump has a fuel type.
    if (nextFuelTypes.empty()) return nullptr;
    FuelType* next = nextFuelTypes.back();
    nextFuelTypes.pop_back();
    return next;
}

void ClientCarManager::ResetNextFuelTypes() {
    nextFuelTypes.clear();
    for (const auto& pump : GasPumpsManager::Instance()->GetActiveGasPumps()) {
        for (FuelType* fuelType : pump->FuelTypes) {
            // A fuel sold at several pumps is listed once, so it comes up no more often than the
            // others. Pumps with A, B and B, C give A, B, C.
            if (std::ranges::count(nextFuelTypes, fuelType) == 0) nextFuelTypes.push_back(fuelType);
        }
    }
    Utils::ShuffleList(nextFuelTypes);
}

bool ClientCarManager::GetClientNeedHelp(HelpTypes type) const {
    const bool fueling = type == HelpTypes::WithFueling;
    // The switches bypass the store level, the chance and the limit on waiting cars.
    if (fueling ? forceNeedFuelingHelp : forceNeedWashingHelp) return true;
    // Below store level 1 no driver asks by chance. The limit is checked last, after the draw has
    // succeeded.
    return DataSaver::Instance()->GetStoreLevel() >= 1 &&
           base::Random().Value() < (fueling ? FuelingHelpChance : WashingHelpChance) &&
           HasRoomForHelpRequest();
}

bool ClientCarManager::TrySpawnCarGoingToGasPump(engine::Ref<GasPump> pump, engine::Color color,
                                                 bool needHelp) {
    if (!pump) return false;
    // Required help also sets `ClientNeedHelp` below, so such a driver asks even if `needHelp` is
    // false.
    const bool required = forceRequireHelp || IsFuelingLessonDue();
    SendCar({.TargetGasPump = pump,
             .CarColor = color,
             .ClientNeedHelp = needHelp || required,
             .RequiredHelp = required});
    return true;
}

bool ClientCarManager::TrySpawnCarGoingToWashingStation(engine::Ref<WashingStation> station,
                                                        engine::Color color, bool needHelp) {
    if (!station) return false;
    shoppingClientCars.emplace_back(SendCar({.TargetWashingStation = station,
                                             .CarColor = color,
                                             .ClientNeedHelp = needHelp,
                                             .RequiredHelp = forceRequireHelp}));
    return true;
}

ClientCar& ClientCarManager::SendCar(const ClientCar::Context& context) {
    ClientCar& car = ClientCarSpawner->SpawnRandomClientCar();
    car.Initialize(context, [this](ClientCar& leaving) { RemoveClientCar(leaving); });
    // Has to follow `Initialize`, since the target is passed only in the context.
    car.StartMoveToTarget();
    return car;
}

void ClientCarManager::RemoveClientCar(ClientCar& car) {
    // Does nothing for a car that was sent to a pump, as it was never in the list.
    std::erase(shoppingClientCars, &car);
}

void ClientCarManager::RegisterLeavingClientCar(ClientCar& car) {
    // Only raises the event. The car stays in the lists until it is removed or destroyed
    // separately.
    OnClientFinished.Raise(*car.StoreClient());
}

void ClientCarManager::DestroyClientCar(ClientCar& car) {
    ClientCarSpawner->DestroyClientCar(car);
}

}  // namespace game
