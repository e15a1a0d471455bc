/*
 * Spaces interstitials by a cooldown in real seconds and, in the overload that takes a count, by a
 * checkout threshold too. Rewarded videos skip both limits and report their result through events.
 * `InitAds` starts the first cooldown and has the threshold recomputed once the save is loaded.
 */
#include "game/ads/advertising_manager.h"

#include "base/clock.h"
#include "base/log.h"
#include "game/ads/ads_plugin_manager.h"
#include "game/save/data_saver.h"

namespace game {

void AdvertisingManager::InitAds() {
    nextInterstitialTime = base::RealClock().Seconds() + initialCooldownInterstitials;
    AdsPluginManager::Instance()->InitializeAds();
    DataSaver::OnDataLoaded().Subscribe(this, &AdvertisingManager::SetNextChecks);
}

void AdvertisingManager::SetNextChecks() {
    const auto save = DataSaver::Instance();
    const int checkouts = save && save->IsDataLoaded() ? save->GetCheckouts() : 0;
    const int step = interstitialEveryCheckouts;
    // The next multiple of the step above the count: with step 10, 23 gives 30 and 20 gives 30 as
    // well. Step 0 would divide by zero; it yields 0 instead, which leaves only the cooldown.
    nextChecks = step == 0 ? 0 : step * (checkouts / step + 1);
}

bool AdvertisingManager::TryShowInterstitial(int checkouts) {
    // The threshold moves only after an ad was shown. If 30 is reached during the cooldown,
    // checkouts 31 and 32 try again.
    if (checkouts < nextChecks || !TryShowInterstitial()) return false;
    SetNextChecks();
    return true;
}

bool AdvertisingManager::TryShowInterstitial() {
    const double now = base::RealClock().Seconds();
    if (now <= nextInterstitialTime || !AdsPluginManager::Instance()->ShowInterstitialAd()) return false;
    nextInterstitialTime = now + cooldownBetweenInterstitials;
    return true;
}

void AdvertisingManager::ShowReawardedVideo(RewardedType type, int amount) {
    // Set before the ad starts, because the result handlers take no arguments and read these
    // members.
    rewardedType = type;
    currentReward = amount;
    base::LogInfo("Showing rewarded video {0} {1}", type, amount);
    const engine::Ref<AdvertisingManager> self = this;
    if (AdsPluginManager::Instance()->ShowRewardedAd([self] { self->RewardedSuccess(); },
                                                     [self] { self->RewardedFailed(); })) {
        base::LogInfo("Showing ad, mute audio here, etc.");
    } else {
        base::LogInfo("Ad wont show");
        RewardedFailed();
    }
}

void AdvertisingManager::RewardedSuccess() {
    OnRewardedShown.Raise(rewardedType, currentReward);
}

void AdvertisingManager::RewardedFailed() {
    base::LogInfo("Rewarded video failed");
    OnRewardedFailure.Raise(rewardedType);
}

}  // namespace game
