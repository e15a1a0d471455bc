/*
 * Declares a provider and, where the SDK's ad details are kept, a result type for each of the
 * three ad formats. The public methods ask the SDK directly for readiness and caps, while the
 * private overrides are the steps that the shared base calls during prepare and show. The banner
 * provider alone keeps flags of its own, as its shows and hides may have to wait for a load.
 */
#pragma once

#include "framework/ads/level_play/level_play_provider_base.h"

namespace Quorvel::Advertisements::LevelPlay {

struct LevelPlayInterstitialAdResult : InterstitialAdResult {
    using InterstitialAdResult::InterstitialAdResult;
    // Written by the show handlers, so it holds default values until the SDK has reported on the
    // show.
    sdk::IMediation::AdInfo adInfo;
};

struct LevelPlayRewardedAdResult : RewardedAdResult {
    using RewardedAdResult::RewardedAdResult;
    sdk::IMediation::AdInfo adInfo;
};

class LevelPlayInterstitialProvider final
    : public LevelPlayProviderBase<IInterstitialAdResult, LevelPlayInterstitialAdResult>,
      public IPlacementCap {
public:
    // Asks the SDK anew at each call, so the answer can differ from the provider's state, for
    // instance when another ad is loaded during a show.
    bool IsReady() const override { return Sdk().IsInterstitialReady(); }
    bool IsCapped(const std::string& placement) const override {
        return Sdk().IsInterstitialPlacementCapped(placement);
    }

private:
    void BindLoadEvents() override;
    void BindShowEvents() override;
    void PrepareInternal(const std::string& placement) override;
    void ShowInternal(const std::string& placement) override;
    void NoteShown(const AdInfo& info);
};

/// Unless loading is manual, the SDK loads by itself and a prepare only waits for it.
class LevelPlayRewardedProvider final
    : public LevelPlayProviderBase<IRewardedAdResult, LevelPlayRewardedAdResult>,
      public IPlacementCap {
public:
    bool IsReady() const override { return Sdk().IsRewardedVideoAvailable(); }
    bool IsCapped(const std::string& placement) const override {
        return Sdk().IsRewardedVideoPlacementCapped(placement);
    }

private:
    void BindLoadEvents() override;
    void BindShowEvents() override;
    void PrepareInternal(const std::string& placement) override;
    void ShowInternal(const std::string& placement) override;
    // Common end of both load events; it moves the state to Ready just from Preparing or Finished.
    void OnReady(const AdInfo& info);
};

/// Always ready: a show that comes before the load waits for it.
class LevelPlayBannerProvider final : public LevelPlayProviderBase<IBannerAdResult, BannerAdResult>,
                                      public IHideableAdProvider,
                                      public IDestroyableAdProvider {
public:
    // In the base's Prepare this lets a call through to the load just in the state
    // PreInitialization; later loads are requested by ShowInternal when no banner is loaded.
    bool IsReady() const override { return true; }
    void Hide() override;
    void Destroy() override;

private:
    void BindLoadEvents() override;
    void BindShowEvents() override;
    void PrepareInternal(const std::string& placement) override;
    void ShowInternal(const std::string& placement) override;
    void OnLoaded(const AdInfo& info);

    // Set by OnLoaded and cleared by Destroy; hiding leaves it set, so a hidden banner can be
    // displayed again without a load.
    bool bannerLoaded = false;
    // A show is waiting for the load; cleared when the load ends either way, or by Destroy.
    bool showAfterLoad = false;
    // A hide to be repeated on the next load, unless a show comes first.
    bool hideRequested = false;
};

}  // namespace Quorvel::Advertisements::LevelPlay
