/*
 * Two timers, checked each frame, bring passers-by and shoppers once the game is initialized and
 * while it is day. Passers-by need nothing more, but shoppers also need an open shop and the
 * conditions in `TryGenerateNewClient`. A shopper on foot is listed from the moment a first shelf
 * accepts them until `LeaveShop`, and that list limits how many come.
 */
#include "game/shoppers/client_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "game/cars/client_car_manager.h"
#include "game/checkout/checkout.h"
#include "game/clock/game_time_manager.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/shelving/shelves_list.h"
#include "game/shoppers/client_spawner.h"
#include "game/shoppers/store_client.h"
#include "game/supermarket/supermarket.h"

namespace game {
namespace {

/// Offers the stocked sections in turn, from a random one on, until one is accepted.
template <class Accept>
bool TryStockedSections(Accept accept) {
    // Turning the list keeps its order but varies the start: a draw of 2 from sections 0 to 3
    // tries 2, 3, 0, 1. The search stops at the first acceptance, so at most one section gets the
    // client.
    auto sections = TheShop().GetFullCupboardParts();
    if (sections.empty()) return false;
    std::ranges::rotate(sections,
                        sections.begin() + base::Random().Range(0, static_cast<int>(sections.size())));
    return std::ranges::any_of(sections, [&](const auto& section) { return accept(*section); });
}

}  // namespace

void ClientManager::OnStart() {
    GameManager::Initialized().Subscribe(this, &ClientManager::StartSpawning);
}

void ClientManager::StartSpawning() {
    allowSpawning = true;
    SetNextTimeout();
    DrawClientTimeout();
}

void ClientManager::OnFrame() {
    if (!allowSpawning || GameTimeManager::Instance()->CurrentDayState() != DayStateType::Day) return;
    if (citizenTimer.IsDue()) {
        citizenTimer.MarkArrival();
        SetNextTimeout();
        CitizenSpawner->SpawnNextCitizen();
    }
    // The attempt stands last because it may spawn a person. If it fails, the timer is neither
    // marked nor redrawn, so the next frame can try again instead of waiting a full interval.
    if (TheShop().IsOpen() && clientTimer.IsDue() && TryGenerateNewClient()) {
        clientTimer.MarkArrival();
        DrawClientTimeout();
    }
}

void ClientManager::SetNextTimeout() {
    citizenTimer.Draw(baseCitizenSpawnTime, randomCitizenSpawnTime);
}

void ClientManager::DrawClientTimeout() {
    // Each client car adds 1 to the base time: with a base of 10 and 3 cars, 13 is passed.
    const auto cars = static_cast<float>(ClientCarManager::Instance()->GetClientCarsCount());
    clientTimer.Draw(baseClientsSpawnTime + cars, randomClientsSpawnTime);
}

bool ClientManager::TryGenerateNewClient() {
    // No shopper comes while anyone at the pumps needs help. The cheap conditions run first, and a
    // person is spawned only if all of them hold.
    return DataSaver::Instance()->GetCheckouts() > 0 && std::ssize(shoppingClients) < maxClients &&
           GasPumpsManager::Instance()->GetClientsHelpNeededCountTotal() == 0 && GenerateNewClient();
}

bool ClientManager::GenerateNewClient() {
    if (TheShop().GetFullCupboardParts().empty()) return false;
    engine::Node& person = ClientSpawner->SpawnNextClient();
    const engine::Ref<StoreClient> client = person.Get<StoreClient>();
    // Whether a shelf can be reached is known only once the person exists. One whom no section
    // accepts is destroyed before being listed, and so never counts towards `maxClients`.
    if (!GoToFirstShelf(*client, DrawDesiredCount())) {
        person.Destroy();
        return false;
    }
    shoppingClients.push_back(client);
    return true;
}

int ClientManager::DrawDesiredCount() const {
    // With 3 products on offer the size is 5, so a random value of 0.5 gives 2 and one of 0.1
    // gives 0, which is raised to 1. With 12 products the size is capped at `maxBoughtProducts`.
    const int size =
        std::min(static_cast<int>(TheShop().GetAvailableProducts().size()) + 2, maxBoughtProducts);
    const int count = base::FloorToInt(base::Random().Value() * static_cast<float>(size));
    base::LogInfo("Randomed: {0} {1}", count, size);
    return std::max(count, 1);
}

bool ClientManager::GoToFirstShelf(StoreClient& client, int desiredCount) {
    return TryStockedSections(
        [&](ShelvesList& section) { return client.GoToFirstCupboard(section, desiredCount); });
}

bool ClientManager::GoToNextShelf(StoreClient& client) {
    return TryStockedSections([&](ShelvesList& section) { return client.GoToCupboard(section); });
}

bool ClientManager::GoToCheckout(StoreClient& client) {
    const auto checkout = TheShop().GetBestCheckout();
    return checkout && client.GoToCheckout(*checkout);
}

void ClientManager::LeaveShop(StoreClient& client) {
    client.LeaveShop(ClientSpawner->GetLeaveTransform());
    // Removed before the event is raised, so listeners see the list without this client. For a
    // client who was never listed this does nothing.
    std::erase(shoppingClients, &client);
    OnClientFinished.Raise(client);
}

bool ClientManager::HasShopingClients() const {
    return !shoppingClients.empty() || ClientCarManager::Instance()->HasAnyShoppingClientCar();
}

}  // namespace game
