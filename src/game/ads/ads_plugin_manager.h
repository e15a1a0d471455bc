#pragma once

#include <functional>

#include "framework/ads/contracts/ad_controller.h"
#include "game/singleton/singleton.h"

namespace game {

/// The game's end of the advertisements service. Without the service no ad is ever ready.
class AdsPluginManager final : public PersistentSingleton<AdsPluginManager> {
public:
    std::function<void()> interstitialShown;  ///< May be empty.

    void InitializeAds();
    /// False when no ad is ready; otherwise exactly one of the callbacks runs when it ends.
    bool ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure);
    bool ShowInterstitialAd();

private:
    void OnRewardedFinished(const Quorvel::Advertisements::IRewardedAdResult& result);
    void OnFullScreenAdStateChanged(bool showing);

    Quorvel::Advertisements::IRewardedController* rewardedController = nullptr;
    Quorvel::Advertisements::IInterstitialController* interstitialController = nullptr;
    std::function<void()> rewardedSuccessAction;
    std::function<void()> rewardedFailAction;
};

}  // namespace game
