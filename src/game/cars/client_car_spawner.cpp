/*
 * Instantiates cars from templates and lists them, so that `ClientCarManager` can count them
 * before it lets another one queue.
 */
#include "game/cars/client_car_spawner.h"

#include "engine/scene/node.h"
#include "game/cars/client_car.h"
#include "wrenly/list_extensions.h"

namespace game {

ClientCar& ClientCarSpawner::SpawnRandomClientCar() {
    return SpawnClientCar(Wrenly::Utils::ListExtensions::RandomItem(carsTemplates));
}

ClientCar& ClientCarSpawner::SpawnClientCar(const engine::Template& carTemplate) {
    engine::Node& car = engine::Instantiate(carTemplate, SpawnPoint->WorldPose(), SpawnParent.Get());
    return *clientCars.emplace_back(car.Get<ClientCar>());
}

void ClientCarSpawner::RemoveClientCar(ClientCar& car) {
    std::erase(clientCars, &car);
}

void ClientCarSpawner::DestroyClientCar(ClientCar& car) {
    // Comes before the destruction, so the list keeps no reference to a destroyed car. It does no
    // harm if the car was already removed.
    RemoveClientCar(car);
    car.GetNode().Destroy();
}

}  // namespace game
