#pragma once

#include "engine/scene/routine.h"
#include "framework/cross_promo/queues/tracked_ad.h"

namespace Quorvel::CrossPromo {

/// A creative that covers the screen until the user closes it. It can be shown once.
class FullscreenAd : public TrackedAd, public ISplitAd {
public:
    using TrackedAd::Impress;

    /// `Shown` or `ShowFailed` follows, unless the ad was destroyed.
    void Show() final;
    void Click() final { RunClick(); }
    void Click(const std::string& appId, const Urls& clickEndpoints) final {
        RunClick(appId, clickEndpoints);
    }
    /// Counts every time, and leaves the queue where it is.
    void Impress(const std::string& appId, const Urls& impressionEndpoints) final;
    void Hide() final { HideWithResult(false); }
    /// Raises `Hidden` in the next frame. Neither this nor `Destroy` closes the web view.
    void HideWithResult(bool grantReward);
    void Destroy() final { isDestroyed = true; }

    void OnAdExecuted(bool success);

protected:
    using TrackedAd::TrackedAd;

private:
    virtual void OpenWebView(const std::string& replacements) const = 0;
    virtual void FinishHiding(bool grantReward) = 0;

    std::string Replacements() const;
    static engine::Routine HideDelayed(std::shared_ptr<FullscreenAd> ad, bool grantReward);

    bool isDestroyed = false;
};

class Interstitial final : public FullscreenAd {
public:
    Interstitial(const std::shared_ptr<const AdData>& ad, std::string placement)
        : FullscreenAd(AdUnit::Interstitial, ad, std::move(placement)) {}

private:
    void OpenWebView(const std::string& replacements) const override;
    void FinishHiding(bool grantReward) override;
};

/// A fullscreen ad whose web view says, when it closes, whether the reward was earned.
class Rewarded final : public FullscreenAd {
public:
    Rewarded(const std::shared_ptr<const AdData>& ad, std::string placement)
        : FullscreenAd(AdUnit::Rewarded, ad, std::move(placement)) {}

    base::Event<bool> HiddenWithResult;  ///< Just before `Hidden`.
    bool GrantReward = false;            ///< Set before either.

private:
    void OpenWebView(const std::string& replacements) const override;
    void FinishHiding(bool grantReward) override;
};

}  // namespace Quorvel::CrossPromo
