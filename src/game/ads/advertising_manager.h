#pragma once

#include "base/event.h"
#include "game/ads/rewarded_type.h"
#include "game/singleton/singleton.h"

namespace game {

/// Paces the interstitials and runs the rewarded videos. Its times are real seconds.
class AdvertisingManager final : public Singleton<AdvertisingManager> {
public:
    int interstitialEveryCheckouts = 10;
    int nextChecks = 10;  ///< The checkout count from which the next paced interstitial may come.
    float cooldownBetweenInterstitials = 180;
    float initialCooldownInterstitials = 180;

    /// With the amount that was asked for.
    base::Event<RewardedType, int> OnRewardedShown;
    base::Event<RewardedType> OnRewardedFailure;

    void InitAds();
    void SetNextChecks();

    /// Shows one when `checkouts` has reached the next step and the cooldown is over.
    bool TryShowInterstitial(int checkouts);
    /// Shows one when the cooldown is over.
    bool TryShowInterstitial();
    void ShowReawardedVideo(RewardedType type, int amount);

private:
    void RewardedSuccess();
    void RewardedFailed();

    double nextInterstitialTime = 0;
    RewardedType rewardedType{};
    int currentReward = 0;
};

}  // namespace game
