/*
 * Checks a service's price and level against the saved game and takes the payment.
 * `ConsumePriceCurrency` makes no check itself, so callers ask `CanAfford` first.
 */
#include "game/store_services/store_service.h"

#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"

namespace game {

bool StoreService::CanAfford() const {
    return DataSaver::Instance()->HasEnoughMoney(static_cast<float>(Price));
}

void StoreService::ConsumePriceCurrency() const {
    GameManager::Instance()->DecreaseDollars(static_cast<float>(Price));
}

bool StoreService::HasRequiredStoreLevel() const {
    return DataSaver::Instance()->GetStoreLevel() >= RequiredStoreLevel;
}

}  // namespace game
