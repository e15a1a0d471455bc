// What the game manager asks of the service framework.
#include "base/log.h"
#include "game/analytics/analytics_manager.h"
#include "game/manager/game_manager.h"

namespace game {

void GameManager::ShowMoreGames() {
    base::LogWarning("There is no cross-promotion service to show more games");
}

void GameManager::ShowGDPRFromOptions() {
    base::LogWarning("There is no consent service to ask");
}

void GameManager::FollowConsent() {}

void GameManager::UpdateAnalytics() {
    const bool consent = false;
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    if (analytics.IsInitialized()) {
        analytics.OnConsentsUpdate(consent);
    } else {
        analytics.Initialize(consent);
    }
}

}  // namespace game
