/*
 * Creates cars at one spawn point and lends out its list read-only, so cars enter and leave the
 * list only through these methods.
 */
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class ClientCar;

/// Makes client cars and keeps those that have not started leaving.
class ClientCarSpawner final : public engine::Component {
public:
    std::vector<engine::Template> carsTemplates;
    std::vector<engine::Color> Colors;
    engine::Ref<engine::Node> SpawnPoint;
    engine::Ref<engine::Node> SpawnParent;

    ClientCar& SpawnRandomClientCar();
    ClientCar& SpawnClientCar(const engine::Template& carTemplate);
    // Only takes the car off the list. Its node stays in the scene until `DestroyClientCar`.
    void RemoveClientCar(ClientCar& car);
    void DestroyClientCar(ClientCar& car);
    const std::vector<engine::Ref<ClientCar>>& ClientCars() const { return clientCars; }

private:
    std::vector<engine::Ref<ClientCar>> clientCars;
};

}  // namespace game
