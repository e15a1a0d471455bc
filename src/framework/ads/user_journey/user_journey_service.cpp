/*
 * Settles which user id the mediation network gets and, on Android, passes it to the ad-quality
 * component. An id may be set before or after the start: before, it is only stored and
 * StartUserJourney hands it over; after, each change is forwarded at once.
 */
#include "framework/ads/user_journey/user_journey_service.h"

#include "framework/foundation/core/core.h"
#include "framework/services/attribution/attribution_service_interface.h"
#include "sdk/mediation.h"
#include "sdk/plugins.h"

namespace Quorvel::Advertisements::UserJourney::LevelPlay {

void LevelPlayUserJourneyService::StartUserJourney(const std::string&) {
    const auto* attribution = Core::GetService<Attribution::IAttributionService>();
    // An id set earlier through ChangeUserId wins. Without an attribution service it stays empty,
    // and the journey still counts as started.
    if (userId.empty() && attribution) userId = attribution->UniqueDeviceId();
    levelPlayStarted = true;
}

namespace Android {

ServiceInfo AndroidLevelPlayUserJourneyService::Info() {
    return {.identity = typeid(IUserJourneyService),
            .required = Services<Attribution::IAttributionService>()};
}

void AndroidLevelPlayUserJourneyService::ChangeUserId(std::string id) {
    LevelPlayUserJourneyService::ChangeUserId(std::move(id));
    // `id` has been moved from, so the stored value is read back.
    if (levelPlayStarted) sdk::Get<sdk::IAdQuality>().ChangeUserId(UserId());
}

void AndroidLevelPlayUserJourneyService::StartUserJourney(const std::string& appKey) {
    // The base call must come first, since it may fill the id that is passed on below.
    LevelPlayUserJourneyService::StartUserJourney(appKey);
    sdk::Get<sdk::IAdQuality>().Initialize(appKey, UserId());
}

}  // namespace Android
}  // namespace Quorvel::Advertisements::UserJourney::LevelPlay
