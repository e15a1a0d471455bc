#pragma once

#include <string>
#include <typeindex>

#include "wrenly/ads/ads_network.h"

/// Shows ads through the configured rotation and paces interstitials for each location, in game time. Without
/// a configuration it falls back to `AdsManager`.
namespace wrenly::WrenlyAdsManager {

void Initialize();
bool Initialized();
/// Binds a configured network name to an adapter class. An unbound name is taken as a class's full name.
void SetIdForAd(const std::string& id, std::type_index type);

bool ShowInterstitial(const Action& onCompleted, const Action& onFailed, const std::string& location);
bool HasInterstitial(const std::string& location);
bool CanShowInterstitial(const std::string& location);
void ResetInterstitialTimer(const std::string& location);
/// Seconds; -1 for a location that was never asked about.
float GetInterstitialTimeLeftToShow(const std::string& location);

bool ShowRewardedVideo(const Action& onCompleted, const Action& onFailed);
bool HasRewardedVideo();

bool ShowBanner();
void HideBanner();

}  // namespace wrenly::WrenlyAdsManager
