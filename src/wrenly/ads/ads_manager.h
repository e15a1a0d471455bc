#pragma once

#include <memory>
#include <vector>

#include "wrenly/ads/ads_network.h"

namespace wrenly {

struct AdsManagerCachedComponentsBundle {
    std::vector<std::shared_ptr<IAdsNetwork>> AdsNetworks;
    std::vector<IHasInterstitial*> InterstitialsNetworks;
    std::vector<IHasRewardedVideo*> RewardedVideos;
};

/// Shows ads without a configuration: through a random adapter, and then through each in turn.
namespace AdsManager {

/// Creates and initializes one of each registered adapter, the first time.
void Initialize();
bool Initialized();
const AdsManagerCachedComponentsBundle& GetCachedComponentsBundle();

bool ShowInterstitial(const Action& onCompleted, const Action& onFailed);
bool ShowRewardedVideo(const Action& onComplete, const Action& onFailed);
bool HasInterstitial();
bool HasRewardedVideo();
/// True even without an adapter.
bool ShowBanner();
void HideBanner();

}  // namespace AdsManager
}  // namespace wrenly
