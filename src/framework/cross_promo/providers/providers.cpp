/*
 * Adds what the rewarded and banner units need beyond the common show flow: the first copies the
 * reward into the result, and the second can be hidden, even before its ad has appeared.
 */
#include "framework/cross_promo/providers/providers.h"

#include "framework/cross_promo/web_view/fullscreen_ads.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::CrossPromoProvider {

void CrossPromoRewardedProvider::OnHiddenHandler() {
    // Read before the base handler runs, because that one releases `currentAd` and announces
    // `Finished`, when the result must already hold the reward.
    if (const auto* ad = dynamic_cast<const CrossPromo::Rewarded*>(currentAd.get()))
        CurrentResult()->WasRewarded = ad->GrantReward;
    CrossPromoAdSource::OnHiddenHandler();
}

void CrossPromoBannerProvider::Show(const std::string& placement) {
    ShowAd(placement);
    hideRequested = false;
    // Any other state was set by a failure or by an event during `ShowAd` and must not be
    // overwritten.
    if (State() != AdState::WillShow) return;
    CurrentResult()->WasSuccess = true;
    SetState(AdState::Showing);
}

void CrossPromoBannerProvider::OnAdShownHandler() {
    CrossPromoAdSource::OnAdShownHandler();
    if (hideRequested) Hide();
}

void CrossPromoBannerProvider::Hide() {
    Log::InfoFormat("[{0}] Hiding banner (current ad exists? {1})", ClassName(), currentAd != nullptr);
    if (currentAd) currentAd->Hide();
    hideRequested = true;
}

void CrossPromoBannerProvider::Destroy() {
    Log::InfoFormat("[{0}] Destroying banner (current ad exists? {1})", ClassName(), currentAd != nullptr);
    if (currentAd) currentAd->Destroy();
}

}  // namespace Quorvel::Advertisements::CrossPromoProvider
