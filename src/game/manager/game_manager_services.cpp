// What the game manager asks of the service framework.
#include <algorithm>

#include "base/log.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/foundation/core/core.h"
#include "framework/services/consent/consent_service_interface.h"
#include "game/analytics/analytics_manager.h"
#include "game/manager/game_manager.h"

namespace game {
namespace {

using namespace Quorvel::Privacy;

/// The player has been asked and has refused nothing.
bool HasLegalConsent() {
    const auto* service = Core::GetService<IConsentService>();
    // No service gives the same answer as a player who has not been asked: no consent.
    if (!service) return false;
    const std::vector<Consent> decisions = service->GetConsents(ConsentType::Legal);
    // An empty list means no decision yet, so it counts as no consent. With three decisions, one
    // `Denied` makes the count 1 and the answer false.
    return !decisions.empty() && std::ranges::count(decisions, ConsentStatus::Denied, &Consent::Status) == 0;
}

base::Task<> ReviewConsent(IConsentService* service, engine::Ref<GameManager> manager) {
    co_await service->OpenConsentManagementAsync();
    // The wait can outlast the manager, so the reference is tested again before use.
    if (manager) manager->UpdateAnalytics();
}

}  // namespace

void GameManager::ShowMoreGames() {
    const auto* crossPromo = Quorvel::CrossPromo::CrossPromoService::Find();
    if (!crossPromo) return base::LogWarning("There is no cross-promotion service to show more games");
    if (const auto page = crossPromo->GetAd(Quorvel::CrossPromo::AdUnit::MoreGames)) page->Show();
}

void GameManager::ShowGDPRFromOptions() {
    if (auto* service = Core::GetService<IConsentService>()) {
        // Not awaited: this returns at once, and the analytics hear of the outcome when the task
        // resumes.
        ReviewConsent(service, this);
    } else {
        base::LogError("There is no consent service to ask");
    }
}

void GameManager::FollowConsent() {
    auto* service = Core::GetService<IConsentService>();
    if (!service) return;
    service->ConsentChanged.Subscribe(this, [this](ConsentType type) {
        // `HasLegalConsent` reads only the legal decisions, so a change of another type cannot
        // alter its answer.
        if (type == ConsentType::Legal) UpdateAnalytics();
    });
}

// May be called repeatedly: the first call starts the analytics with the present consent, later
// ones only pass on the current answer.
void GameManager::UpdateAnalytics() {
    const bool consent = HasLegalConsent();
    AnalyticsManager& analytics = *AnalyticsManager::Instance();
    if (analytics.IsInitialized()) {
        analytics.OnConsentsUpdate(consent);
    } else {
        analytics.Initialize(consent);
    }
}

}  // namespace game
