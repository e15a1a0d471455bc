#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "base/format.h"

namespace sdk {

/// The ad-mediation network. Every event comes on the main thread, and never inside a call.
class IMediation {
public:
    struct AdInfo {
        std::string adUnit;  ///< The format: "interstitial".
        std::string adNetwork;
        std::string instanceName;
        std::optional<double> revenue;  ///< Of one impression.

        std::string ToString() const {
            return base::Format("adUnit={0} adNetwork={1} instanceName={2} revenue={3}", adUnit, adNetwork,
                                instanceName, revenue);
        }
    };
    struct Impression : AdInfo {
        std::string placement;
    };
    struct Error {
        int code = 0;
        std::string description;
    };
    struct Reward {
        std::string name;
        int amount = 0;
    };

    /// Every show ends in exactly one `Closed` or `ShowFailed`.
    struct FullscreenEvents {
        base::Event<const AdInfo&> Ready, Opened, Closed;
        base::Event<const Error&, const AdInfo&> ShowFailed;
    };
    struct InterstitialEvents : FullscreenEvents {
        base::Event<const Error&> LoadFailed;
        base::Event<const AdInfo&> ShowSucceeded, Clicked;
    };
    /// `Ready` answers a manual load and `Available` an automatic one.
    struct RewardedEvents : FullscreenEvents {
        base::Event<const AdInfo&> Available;
        base::Event<const Reward&, const AdInfo&> Rewarded, Clicked;
    };
    struct BannerEvents {
        base::Event<const AdInfo&> Loaded, Clicked, ScreenPresented, ScreenDismissed, LeftApplication;
        base::Event<const Error&> LoadFailed;
    };

    virtual ~IMediation() = default;

    base::Event<> InitializationCompleted;
    base::Event<const Impression&> ImpressionDataReady;
    InterstitialEvents interstitial;
    RewardedEvents rewarded;
    BannerEvents banner;

    virtual void SetManualLoadRewardedVideo(bool manual) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetSegment(const std::string& name) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    /// Of the standard size, at the bottom of the screen.
    virtual void LoadBanner(const std::string& placement) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

/// The mediation network's component that follows one user across runs.
class IAdQuality {
public:
    virtual ~IAdQuality() = default;
    virtual void Initialize(const std::string& appKey, const std::string& userId) = 0;
    virtual void ChangeUserId(const std::string& userId) = 0;
};

/// The settings of the social network's own ads.
class ISocialAdSettings {
public:
    virtual ~ISocialAdSettings() = default;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country,
                                          int state) = 0;
};

}  // namespace sdk
