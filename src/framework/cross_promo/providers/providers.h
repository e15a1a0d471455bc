/*
 * Binds each cross-promotion unit to its result type, leaving preparation, waiting and showing to
 * the common base. The interstitial and More Games providers add nothing to it, while the rewarded
 * and banner ones step into its show and event handlers.
 */
#pragma once

#include "framework/cross_promo/providers/more_games_unit.h"
#include "framework/cross_promo/providers/provider_base.h"

namespace Quorvel::Advertisements::CrossPromoProvider {

class CrossPromoInterstitialProvider final
    : public CrossPromoProviderBase<IInterstitialAdResult, InterstitialAdResult,
                                    CrossPromo::AdUnit::Interstitial> {};

class CrossPromoMoreGamesProvider final
    : public CrossPromoProviderBase<CrossPromo::AdvertisementsProvider::IMoreGamesAdResult,
                                    CrossPromo::AdvertisementsProvider::MoreGamesResult,
                                    CrossPromo::AdUnit::MoreGames> {};

class CrossPromoRewardedProvider final
    : public CrossPromoProviderBase<IRewardedAdResult, RewardedAdResult, CrossPromo::AdUnit::Rewarded> {
    // Fills in the reward, then passes on to the base handler, which ends the show.
    void OnHiddenHandler() override;
};

/// Counts as showing as soon as the web view was asked.
class CrossPromoBannerProvider final
    : public CrossPromoProviderBase<IBannerAdResult, BannerAdResult, CrossPromo::AdUnit::Banner>,
      public IHideableAdProvider,
      public IDestroyableAdProvider {
public:
    void Show(const std::string& placement) override;
    /// Also hides a banner that appears after this call.
    void Hide() override;
    void Destroy() override;

private:
    // Runs the base handler first, then carries out a hide that was asked for earlier.
    void OnAdShownHandler() override;

    // Set by `Hide` and cleared by `Show`, so a request stays in force until the next show.
    bool hideRequested = false;
};

}  // namespace Quorvel::Advertisements::CrossPromoProvider
