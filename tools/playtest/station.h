// What a player can see of the running game.
#pragma once

#include <vector>

#include "content/catalogue/catalogue.h"
#include "game/clock/game_time_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"

namespace game {
class Shelf;
class Supermarket;
}  // namespace game

namespace playtest {

using content::TheCatalogue;

inline game::GameManager& Game() {
    return *game::GameManager::Instance();
}
inline game::DataSaver& Save() {
    return *game::DataSaver::Instance();
}
inline game::GameTimeManager& DayClock() {
    return *game::GameTimeManager::Instance();
}
/// From 1.
inline int DayNumber() {
    return static_cast<int>(DayClock().CurrentDayNumber()) + 1;
}
inline bool IsDay() {
    return DayClock().CurrentDayState() == game::DayStateType::Day;
}

game::Supermarket& Shop();
std::vector<engine::Ref<game::Shelf>> AllShelves();
/// Items or pieces in boxes and on order.
int CountSpare(const game::GeneralProduct& product);
/// In the cistern and on order.
float CountFuel(const game::FuelType& fuel);
float CountFluid();
/// The services that are workers, in the catalogue's order.
std::vector<game::StoreService*> Workers();
bool IsHired(const game::StoreService& worker);
/// Every licence, pump and section.
bool OwnsEverything();
/// Whether every customer, worker and vehicle has gone. Passers-by do not count.
bool IsDeserted();

}  // namespace playtest
