/*
 * Brings remote settings into the policy of one ad unit. PolicyOf hands out the section's own
 * shared object, not a copy, so what GetConfiguration writes reaches the selector that holds the
 * same pointer. ImportConfig raises a waiting flag and fetches at once or after the remote service
 * has initialized; either outcome of the fetch lowers the flag, which a selection polls before it
 * goes on.
 */
#include "framework/ads/selectors/orlix_selector_config.h"

#include "base/numbers.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"
#include "framework/services/remote_config/remote_config_service_interface.h"

namespace Quorvel::Advertisements::Selectors {
namespace {

constexpr const char* Tag = "[OrlixFirebaseConfigurationImporter]";

/// The older key counts only when the newer is absent, not when it is unreadable.
std::optional<int> FindInt(const sdk::Texts& remote, const std::string& keyEnd) {
    // For a unit named Banner and the ending MaxNumber, CPBannerMaxNumber is looked up first and
    // QimoBannerMaxNumber second. An unreadable number gives nullopt, and the policy keeps its
    // value.
    const std::string* text = remote.Find("CP" + keyEnd);
    if (!text) text = remote.Find("Qimo" + keyEnd);
    return text ? base::ParseInt(*text) : std::nullopt;
}

}  // namespace

OrlixSelectorConfigNode::Policy OrlixSelectorConfigNode::PolicyOf(const AdUnitType& unit) const {
    if (unit.resultType == typeid(IInterstitialAdResult)) return interstitialConfiguration;
    if (unit.resultType == typeid(IRewardedAdResult)) return rewardedVideoConfiguration;
    return unit.resultType == typeid(IBannerAdResult) ? bannerConfiguration : nullptr;
}

void OrlixFirebaseConfigurationImporter::ImportConfig(const OrlixSelectorConfigNode& section) {
    adUnitConfig = section.PolicyOf(unit);
    if (!adUnitConfig) return Log::InfoFormat("{0} AdUnitConfig is null.", Tag);
    auto* remoteConfig = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remoteConfig) return;

    // Raised only after the early returns, so a selection does not wait for a fetch that will not
    // come. If the service never initializes, the flag stays up and the selection's own time limit
    // ends the wait.
    isWaitingForFirebaseConfig = true;
    const auto fetch = [this, remoteConfig, life = Life()] {
        remoteConfig->FetchRemoteConfig(
            [this, life](const sdk::Texts& remote) {
                // The answer may come after the importer has ended, so life is checked before a
                // member is touched.
                if (life.IsAlive()) GetConfiguration(remote);
            },
            [this, life] {
                if (life.IsAlive()) isWaitingForFirebaseConfig = false;
            });
    };
    if (remoteConfig->IsRemoteConfigInitialized()) return fetch();
    remoteConfig->FirebaseRemoteConfigInitializedSuccessful().Subscribe(this, fetch);
}

void OrlixFirebaseConfigurationImporter::GetConfiguration(const sdk::Texts& remote) {
    Log::InfoFormat("{0} RemoteConfig fetched.", Tag);
    if (const auto most = FindInt(remote, unit.unitName + "MaxNumber"))
        adUnitConfig->crossPromoMaxNumber = *most;
    if (const auto interval = FindInt(remote, unit.unitName + "Interval")) {
        // The special values work from remote too: -1 leaves mediation only, while 4 gives
        // cross-promotion the turn after three mediation impressions.
        adUnitConfig->cpAdInterval = *interval;
        Log::InfoFormat("{0} CrossPromoAdInterval set from firebase for {1} {2}.", Tag, unit.ResultName(),
                        *interval);
    }
    if (const std::string* text = remote.Find("Mediation" + unit.unitName + "RevenueThreshold")) {
        adUnitConfig->revenueThreshold = base::ParseDouble(*text).value_or(adUnitConfig->revenueThreshold);
    }
    // Lowered last, so that a selection which sees it down finds the new values in place.
    isWaitingForFirebaseConfig = false;
}

}  // namespace Quorvel::Advertisements::Selectors
