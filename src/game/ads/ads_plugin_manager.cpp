/*
 * Passes the game's ad requests to the controllers of the advertisements service. `InitializeAds`
 * has to run first; until then both controller pointers are null and the two show methods return
 * false. A rewarded request leaves its callbacks in members, from which `OnRewardedFinished` takes
 * them when an ad ends.
 */
#include "game/ads/ads_plugin_manager.h"

#include <utility>

#include "base/log.h"
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "framework/foundation/core/core.h"
#include "game/screens/waiting_screen_system.h"

namespace game {

void AdsPluginManager::InitializeAds() {
    auto* service = Core::GetService<Quorvel::Advertisements::IAdvertisementsService>();
    if (!service) return;
    rewardedController = service->GetRewardedController();
    interstitialController = service->GetInterstitialController();
    if (rewardedController)
        rewardedController->Finished.Subscribe(this, &AdsPluginManager::OnRewardedFinished);
    service->FullscreenAdShown.Subscribe(this, &AdsPluginManager::OnFullScreenAdStateChanged);
}

bool AdsPluginManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure) {
    if (!rewardedController || !rewardedController->IsReady()) return false;
    // Stored before `Show`, so they are in place even if the ad finishes during that call. After a
    // false return neither callback is kept or run, and the caller has to deal with the refusal
    // itself.
    rewardedSuccessAction = std::move(onSuccess);
    rewardedFailAction = std::move(onFailure);
    rewardedController->Show();
    return true;
}

bool AdsPluginManager::ShowInterstitialAd() {
    if (!interstitialController || !interstitialController->IsReady()) return false;
    interstitialController->Show();
    if (interstitialShown) interstitialShown();
    return true;
}

void AdsPluginManager::OnRewardedFinished(const Quorvel::Advertisements::IRewardedAdResult& result) {
    // Others show ads through the same controller; those find no callbacks here and pay nothing.
    const auto onSuccess = std::exchange(rewardedSuccessAction, nullptr);
    // Both members are emptied before the callback runs, so it can request another ad without its
    // new callbacks being wiped.
    const auto onFailure = std::exchange(rewardedFailAction, nullptr);
    const auto& callback = result.WasRewarded ? onSuccess : onFailure;
    if (!callback) return;
    callback();
    base::LogInfo(result.WasRewarded ? "Rewarded Success" : "Rewarded Fail");
}

void AdsPluginManager::OnFullScreenAdStateChanged(bool showing) {
    if (showing) {
        WaitingScreenSystem::Instance()->Show(this);
    } else {
        WaitingScreenSystem::Instance()->Hide(this);
    }
}

}  // namespace game
