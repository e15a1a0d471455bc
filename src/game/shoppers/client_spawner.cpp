/*
 * Creates shoppers and passers-by from one shared, shuffled stock of template indices. Each person
 * uses up one index, and the stock is refilled only when empty, so every allowed template appears
 * once before a new round begins. The two kinds differ in where they start, which parent they get
 * and whether they set off walking at once.
 */
#include "game/shoppers/client_spawner.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/node.h"
#include "game/shoppers/client_model.h"
#include "game/shoppers/walking_client.h"
#include "game/utility/utils.h"
#include "wrenly/list_extensions.h"

namespace game {

using Wrenly::Utils::ListExtensions::RandomItem;

engine::Node& ClientSpawner::SpawnNextClient() {
    engine::Node& person = SpawnPerson(*RandomItem(ClientSpawnPoints)).GetNode();
    person.SetParent(ClientsParent.Get());
    return person;
}

engine::Node& ClientSpawner::SpawnNextCitizen() {
    WalkingClient& citizen = SpawnPerson(*CitizensSpawnPoints.at(0));
    engine::Node& person = citizen.GetNode();
    person.SetParent(CitizensParent.Get());
    // With a single point the index is 1 % 1 = 0, so the target is the start itself; with more it
    // is the second point. `at(0)` above has already thrown if there are none.
    citizen.GoToLinear(CitizensSpawnPoints[1 % CitizensSpawnPoints.size()]->Position());
    person.GetInChildren<ClientModel>()->PlayWalk();
    return person;
}

WalkingClient& ClientSpawner::SpawnPerson(const engine::Node& at) {
    if (randomizedClients.empty()) InitRandomClients();
    // Still empty after a refill means that no template is left to choose, and `back` below needs
    // an element.
    if (randomizedClients.empty()) throw base::InvalidOperationException("No person template is allowed.");
    const engine::Template& next = ClientTemplates[randomizedClients.back()];
    randomizedClients.pop_back();
    return *engine::Instantiate(next, at.WorldPose()).Get<WalkingClient>();
}

// Drawn anew, so clients may leave by another point than the one they came from.
engine::Node& ClientSpawner::GetLeaveTransform() const {
    return *RandomItem(ClientSpawnPoints);
}

void ClientSpawner::InitRandomClients() {
    randomizedClients.clear();
    for (int index = 0; index < std::ssize(ClientTemplates); ++index) {
        // Four templates with index 1 prohibited give 0, 2 and 3, which are then shuffled.
        if (std::ranges::count(ProhibitedClientTemplatesIndices, index) == 0)
            randomizedClients.push_back(index);
    }
    Utils::ShuffleList(randomizedClients);
}

}  // namespace game
