/*
 * Serves ad requests by asking the configured rotation for a network name, finding the adapter of
 * that name and reporting back how the request went. Interstitials must also be due at their
 * location, by a timer that restarts when a network takes the request. Until `Initialize` has
 * succeeded, requests go to `AdsManager` instead, with one shared timer for all interstitials.
 */
#include "wrenly/ads/wrenly_ads_manager.h"

#include <algorithm>
#include <map>

#include "base/type_registry.h"
#include "engine/scene/time.h"
#include "wrenly/ads/ads_manager.h"
#include "wrenly/utils/logger.h"
#include "wrenly/wrenly.h"

namespace wrenly::WrenlyAdsManager {
namespace {

using namespace WrenlySettings;

constexpr int MaxTries = 10;
// Marks a location whose interstitials are off. Times and delays are tested by their sign, so the
// exact negative number does not matter.
constexpr float Never = -1;
constexpr const char* FallbackLocation = "gameover";

struct State {
    // A copy of the other manager's bundle. Its shared pointers keep the adapters alive for the
    // plain pointers beside them.
    AdsManagerCachedComponentsBundle cachedComponents;
    std::map<std::string, std::type_index> IdMap;
    std::map<std::string, float> NextInterstitialsTimesMap;
    bool initialized = false;
};

State& Own() {
    return base::Static<State>();
}
float GameTime() {
    return static_cast<float>(engine::Time().now);
}

// A name bound in `IdMap` goes by that binding, and the registry is used only for unbound names.
// Classes must match exactly, so an adapter derived from the bound class is not found. Null when
// no adapter in the list fits.
template <class Capability>
Capability* FindAdapter(const std::vector<Capability*>& adapters, const std::string& networkName) {
    const auto bound = Own().IdMap.find(networkName);
    const auto* named = base::Types().Find<IAdsNetwork>(networkName);
    for (Capability* adapter : adapters) {
        const std::type_index type = typeid(*adapter);
        if (bound != Own().IdMap.end() ? type == bound->second : named && type == named->type) return adapter;
    }
    return nullptr;
}

/// Asks the rotation for a network until one takes the request. `complaint` gets the name of each that does
/// not, and whether it has an adapter.
template <class Capability, class Show>
bool ShowByRotation(const char* adType, const std::vector<Capability*>& adapters, std::string_view complaint,
                    Show show) {
    // The cap ends the search, since a rotation can go round without end. If it alternates between
    // two networks that both refuse, each is asked five times.
    for (int tries = 0; tries < MaxTries; ++tries) {
        const std::string name = Wrenly::NextAdNetworkForType(adType).NetworkName;
        Capability* adapter = FindAdapter(adapters, name);
        if (adapter && show(*adapter)) {
            Wrenly::ReportAdNetworkSuccess(adType, name);
            return true;
        }
        // Reported before the next draw, because some rotations move on only when told of a
        // failure. A missing adapter counts as one too.
        Wrenly::ReportAdNetworkFail(adType, name);
        Logger::Error(complaint, name, adapter != nullptr);
    }
    return false;
}

// Goes through the configured networks without drawing from the rotation, so asking uses up
// nobody's turn.
template <class Capability>
bool AnyNetworkHas(const char* adType, const std::vector<Capability*>& adapters, bool (Capability::*has)()) {
    return std::ranges::any_of(Wrenly::GetSupportedAdsNetworksForType(adType),
                               [&](const SupportedAdsNetwork& network) {
                                   Capability* adapter = FindAdapter(adapters, network.NetworkName);
                                   return adapter && (adapter->*has)();
                               });
}

bool RequireAdType(const char* adType) {
    if (Wrenly::IsAdTypeSupported(adType)) return true;
    Logger::Error("{0} is not enabled for this application!", adType);
    return false;
}

bool RequireDue(const std::string& location) {
    if (CanShowInterstitial(location)) return true;
    Logger::Info("Interstitial {0} is not ready! ", location);
    return false;
}

int DelayOf(const std::string& location) {
    // The location's own key goes before the general one. A negative delay turns the location off.
    for (const std::string& key :
         {base::Format(InterstitialDelayKeyLocationTemplate, location), std::string(InterstitialDelayKey)}) {
        if (Wrenly::HasMetadataKey(key)) return Wrenly::GetMetadataValue(key, 0);
    }
    return DefaultInterstitialDelay;
}

bool ShowFallbackInterstitial(const Action& onCompleted, const Action& onFailed) {
    Logger::Info("WrenlyAdsManager is not initialized!");
    if (!CanShowInterstitial(FallbackLocation)) return Decline(onFailed);
    // Restarted before the request, so a refused one uses up the delay as well.
    ResetInterstitialTimer(FallbackLocation);
    return AdsManager::ShowInterstitial(onCompleted, onFailed);
}

}  // namespace

void Initialize() {
    // Comes first, even when the plugin is not ready, so that the fallback has adapters and the
    // bundle copied below is filled.
    AdsManager::Initialize();
    if (Initialized()) return;
    if (!Wrenly::Initialized())
        return Logger::Error("wrenly plugin is not initialized! Call Wrenly.Initialize first.");
    Own().cachedComponents = AdsManager::GetCachedComponentsBundle();
    Own().initialized = true;
    Logger::Info("WrenlyAdsManagers successfully initialized");
}

bool Initialized() {
    return Own().initialized;
}

void SetIdForAd(const std::string& id, std::type_index type) {
    // `emplace` leaves an existing binding as it is, so the first one stands.
    if (!Own().IdMap.emplace(id, type).second) Logger::Error("{0} is already set!", id);
}

bool ShowInterstitial(const Action& onCompleted, const Action& onFailed, const std::string& location) {
    if (!Initialized()) return ShowFallbackInterstitial(onCompleted, onFailed);
    const auto show = [&](IHasInterstitial& adapter) {
        return adapter.ShowInterstitial(onCompleted, onFailed);
    };
    // Checked from left to right, so a location that is not due draws nothing from the rotation.
    if (!RequireAdType(InterstitialAdTypeString) || !RequireDue(location) ||
        !ShowByRotation(InterstitialAdTypeString, Own().cachedComponents.InterstitialsNetworks,
                        "Cant show {0}", show)) {
        return Decline(onFailed);
    }
    // Only a request that was taken restarts the delay; after a refusal by the networks the
    // location stays due.
    ResetInterstitialTimer(location);
    return true;
}

bool HasInterstitial(const std::string& location) {
    if (!Initialized()) return AdsManager::HasInterstitial();
    return RequireDue(location) &&
           AnyNetworkHas(InterstitialAdTypeString, Own().cachedComponents.InterstitialsNetworks,
                         &IHasInterstitial::HasInterstitial);
}

bool CanShowInterstitial(const std::string& location) {
    const auto [next, isNew] = Own().NextInterstitialsTimesMap.try_emplace(location, Never);
    // The first question about a location sets its first time, counted from zero and not from now.
    // With a first-boot value of 30, a question at game time 5 gets false and one at 30 gets true.
    // With a negative delay the entry stays at `Never`.
    if (isNew && DelayOf(location) >= 0) {
        next->second =
            static_cast<float>(Wrenly::GetMetadataValue(InterstitialFirstBootKey, DefaultInterstitialDelay));
    }
    return next->second >= 0 && GameTime() >= next->second;
}

void ResetInterstitialTimer(const std::string& location) {
    const int delay = DelayOf(location);
    // Counts from now: a delay of 60 set at game time 100 gives 160.
    Own().NextInterstitialsTimesMap[location] = delay < 0 ? Never : GameTime() + static_cast<float>(delay);
}

float GetInterstitialTimeLeftToShow(const std::string& location) {
    const auto next = Own().NextInterstitialsTimesMap.find(location);
    // With 160 stored, the answer at 150 is 10, and at 170 it is 0. Unlike `CanShowInterstitial`,
    // this adds no entry for a new location.
    return next == Own().NextInterstitialsTimesMap.end() ? -1 : std::max(next->second - GameTime(), 0.f);
}

bool ShowRewardedVideo(const Action& onCompleted, const Action& onFailed) {
    if (!Initialized()) {
        Logger::Info("WrenlyManager is not initialized!");
        return AdsManager::ShowRewardedVideo(onCompleted, onFailed);
    }
    if (!RequireAdType(RewardedAdTypeString)) return false;
    const auto show = [&](IHasRewardedVideo& adapter) {
        return adapter.ShowRewardedVideo(onCompleted, onFailed);
    };
    return ShowByRotation(RewardedAdTypeString, Own().cachedComponents.RewardedVideos,
                          "Cant show {0}, implementation found: {1}", show) ||
           Decline(onFailed);
}

bool HasRewardedVideo() {
    if (!Initialized()) return AdsManager::HasRewardedVideo();
    return AnyNetworkHas(RewardedAdTypeString, Own().cachedComponents.RewardedVideos,
                         &IHasRewardedVideo::HasRewardedVideo);
}

bool ShowBanner() {
    // Banners use neither the rotation nor the timers.
    return AdsManager::ShowBanner();
}
void HideBanner() {
    AdsManager::HideBanner();
}

}  // namespace wrenly::WrenlyAdsManager
