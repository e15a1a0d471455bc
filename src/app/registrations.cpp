#include "app/registrations.h"

#include "framework/ads/ads.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/foundation/foundation.h"
#include "standins/mediation/local_mediation.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/service/register_service.h"
#include "sdk/plugins.h"
#include "standins/game_analytics/local_game_analytics.h"
#include "standins/game_attribution/local_game_attribution.h"
#include "standins/in_world_ads/local_in_world_ads.h"
#include "standins/review_flow/local_review_flow.h"

namespace app {
namespace {

void InstallStandIns() {
    sdk::Install<sdk::IGameAnalytics>(std::make_shared<standins::LocalGameAnalytics>());
    sdk::Install<sdk::IGameAttribution>(std::make_shared<standins::LocalGameAttribution>());
    sdk::Install<sdk::IReviewFlow>(std::make_shared<standins::LocalReviewFlow>());
    sdk::Install<sdk::IInWorldAds>(std::make_shared<standins::LocalInWorldAds>());
    standins::InstallMediationStandIns();
}

/// Everything but the services: tester pages, handlers, providers.
void RegisterModules(base::TypeRegistry& registry) {
    Quorvel::RegisterFoundation(registry);
    Quorvel::Advertisements::RegisterAdvertisements(registry);
    Quorvel::Advertisements::RegisterMediation(registry);
}

/// Services that do not depend on each other start in this order.
void RegisterServices(base::TypeRegistry& registry) {
    using namespace Quorvel;
    RegisterService<Advertisements::AdvertisementsService>(registry);
    RegisterService<Metadata::ApplicationMetadataService>(registry);
    RegisterConfigurableServices(registry);
}

}  // namespace

void RegisterAll() {
    InstallStandIns();
    RegisterModules(base::Types());
    RegisterServices(base::Types());
}

}  // namespace app
