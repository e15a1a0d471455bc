/*
 * Creates one adapter for each class registered under `IAdsNetwork`, sorts them into a list for
 * each kind of ad, and serves requests from those lists. The lists hold plain pointers to objects
 * that `AdsNetworks` owns, so they share one static state with it. Until `Initialize` has run,
 * requests for interstitials and rewarded videos are answered with false, and the banner calls
 * find an empty list.
 */
#include "wrenly/ads/ads_manager.h"

#include <algorithm>

#include "base/type_registry.h"
#include "wrenly/list_extensions.h"
#include "wrenly/utils/logger.h"

namespace wrenly::AdsManager {
namespace {

using ::Wrenly::Utils::ListExtensions::RandomItem;

constexpr const char* NotInitialized = "Ads Manager is not initialized!";

struct State : AdsManagerCachedComponentsBundle {
    std::vector<IHasBanner*> networksWithBanner;
    bool initialized = false;
};

State& Adapters() {
    return base::Static<State>();
}

template <class Capability>
void AddIfCapable(std::vector<Capability*>& list, IAdsNetwork& adapter) {
    // The capability interfaces are unrelated to `IAdsNetwork`, so the cast goes by the object's
    // real class and gives null where the adapter lacks one.
    if (auto* capable = dynamic_cast<Capability*>(&adapter)) list.push_back(capable);
}

template <class Capability>
bool ShowThroughAny(const std::vector<Capability*>& list, bool (Capability::*show)(Action, Action),
                    const Action& onCompleted, const Action& onFailed) {
    const auto takes = [&](Capability* adapter) {
        return adapter && (adapter->*show)(onCompleted, onFailed);
    };
    // Stops at the first adapter that takes the request. The drawn adapter stays in the list: if B
    // of A, B and C is drawn and refuses, A is asked, then B again, then C. `onFailed` is called
    // here only when all have refused.
    return takes(RandomItem(list)) || std::ranges::any_of(list, takes) || Decline(onFailed);
}

}  // namespace

void Initialize() {
    State& state = Adapters();
    if (state.initialized) return;
    for (const auto& type : base::Types().Of<IAdsNetwork>()) {
        IAdsNetwork& adapter = *state.AdsNetworks.emplace_back(type.create());
        AddIfCapable(state.InterstitialsNetworks, adapter);
        AddIfCapable(state.RewardedVideos, adapter);
        AddIfCapable(state.networksWithBanner, adapter);
    }
    // Runs only when every adapter has been created and listed.
    for (const auto& adapter : state.AdsNetworks) adapter->Initialize();
    state.initialized = true;
}

bool Initialized() {
    return Adapters().initialized;
}
const AdsManagerCachedComponentsBundle& GetCachedComponentsBundle() {
    return Adapters();
}

bool ShowInterstitial(const Action& onCompleted, const Action& onFailed) {
    if (!Initialized()) base::LogError(NotInitialized);
    return Initialized() && ShowThroughAny(Adapters().InterstitialsNetworks,
                                           &IHasInterstitial::ShowInterstitial, onCompleted, onFailed);
}

bool ShowRewardedVideo(const Action& onComplete, const Action& onFailed) {
    if (!Initialized()) Logger::Error(NotInitialized);
    return Initialized() && ShowThroughAny(Adapters().RewardedVideos, &IHasRewardedVideo::ShowRewardedVideo,
                                           onComplete, onFailed);
}

bool HasInterstitial() {
    return Initialized() &&
           std::ranges::any_of(Adapters().InterstitialsNetworks, &IHasInterstitial::HasInterstitial);
}

bool HasRewardedVideo() {
    return Initialized() &&
           std::ranges::any_of(Adapters().RewardedVideos, &IHasRewardedVideo::HasRewardedVideo);
}

bool ShowBanner() {
    if (IHasBanner* adapter = RandomItem(Adapters().networksWithBanner)) adapter->ShowBanner();
    return true;
}

void HideBanner() {
    // Which adapter showed the banner is not remembered, so all are told to hide.
    for (IHasBanner* adapter : Adapters().networksWithBanner) adapter->HideBanner();
}

}  // namespace wrenly::AdsManager
