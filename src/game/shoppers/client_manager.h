#pragma once

#include <vector>

#include "base/event.h"
#include "game/shoppers/spawn_timer.h"
#include "game/singleton/singleton.h"

namespace game {

class ClientSpawner;
class StoreClient;

/// Brings shoppers and passers-by during the day, and sends shoppers from shelf to checkout to exit.
class ClientManager final : public Singleton<ClientManager> {
public:
    engine::Ref<game::ClientSpawner> ClientSpawner;
    engine::Ref<game::ClientSpawner> CitizenSpawner;
    float baseCitizenSpawnTime = 10;
    float randomCitizenSpawnTime = 5;
    float baseClientsSpawnTime = 10;
    float randomClientsSpawnTime = 5;
    int maxBoughtProducts = 10;
    int maxClients = 4;

    /// For each client sent out of the shop, drivers included.
    base::Event<StoreClient&> OnClientFinished;

    /// False when no shopper may come now or none could reach a stocked shelf.
    bool TryGenerateNewClient();
    /// False when no stocked section can be reached.
    bool GoToFirstShelf(StoreClient& client, int desiredCount);
    bool GoToNextShelf(StoreClient& client);
    /// False when the queue is full or cannot be reached.
    bool GoToCheckout(StoreClient& client);
    void LeaveShop(StoreClient& client);

    /// Whether the day has to wait for someone: a shopper on foot or a car at the wash.
    bool HasShopingClients() const;
    const std::vector<engine::Ref<StoreClient>>& ShoppingClients() const { return shoppingClients; }

    /// Payments do not change the pace at which shoppers come.
    void SpeedUpSpawnNextClient() {}
    /// Draws the wait for the next passer-by.
    void SetNextTimeout();

private:
    void OnStart() override;
    void OnFrame() override;
    void StartSpawning();
    void DrawClientTimeout();
    bool GenerateNewClient();
    int DrawDesiredCount() const;

    std::vector<engine::Ref<StoreClient>> shoppingClients;
    SpawnTimer citizenTimer;
    SpawnTimer clientTimer;
    bool allowSpawning = false;
};

}  // namespace game
