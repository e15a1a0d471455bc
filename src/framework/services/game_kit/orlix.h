#pragma once

#include <string>

#include "base/task.h"
#include "engine/scene/component.h"
#include "framework/ads/contracts/advertisements_service_interface.h"
#include "sdk/value.h"

namespace Vantorp::Brevix {

/// The events of the old game kit. They are raised only once the `Orlix` component exists.
struct OrlixEvents {
    base::Event<> VideoSuccessEvent;
    base::Event<> VideoCancelEvent;  ///< Shown, but not rewarded.
    base::Event<> VideoFailEvent;
    base::Event<> VideoDisplayEvent;
    base::Event<> VideoClickEvent;
    base::Event<> InterstitialCloseEvent;
    base::Event<> InterstitialDisplayEvent;
    base::Event<> InterstitialClickEvent;
    base::Event<> InterstitialFailEvent;
    base::Event<> BannerDisplayEvent;
    base::Event<> InitializationStartEvent;
    base::Event<> BackFromBackgroundEvent;
    base::Event<> FbInitComplete;
};

/// Keeps a game that was written for the publisher's older game kit working on the framework. The static
/// calls need no component, look their service up each time, and do nothing without it. Main thread only.
class Orlix final : public engine::Component {
public:
    /// Makes the component when there is none.
    static Orlix& Instance();
    static void StartOrlix();
    static bool InitializationComplete();
    static OrlixEvents& Events();

    static Quorvel::Advertisements::IAdvertisementsService* AdService();
    static Quorvel::Advertisements::IInterstitialController* InterstitialController();
    static Quorvel::Advertisements::IRewardedController* RewardedController();
    static Quorvel::Advertisements::IBannerController* BannerController();

    static void ShowRewarded(const std::string& placement);
    static void ShowInterstitial(const std::string& placement);
    /// A unit that is not ready starts to prepare.
    static bool IsRewardedReady(const std::string& placement, bool withCP);
    static bool IsInterstitialReady(const std::string& placement);
    static void ShowBanner(const std::string& placement = "default_banner");
    static void HideBanner();
    static void StartCachingInterstitial();

    static void SetCustomUserId(const std::string& customUserId);
    /// True when there is nothing more to wait for, also after a failure.
    static bool HasConversionData();
    static const sdk::Values* ConversionData();
    static base::Task<> ShowConsent();
    void ShowIdfaPopupInReview();
    /// The overlay's own settings place the graph.
    static void ShowFPSCounter(float x, float y);
    static void HideFPSCounter();
    /// Two upper-case letters.
    static std::string GetDeviceRegion();
    static void ShowWifiSettings();
    static void SetReviewMode(bool) {}
    bool IsPaused() const { return isPaused; }

    /// Retired: these throw `NotImplementedException`.
    static std::string GetParameter(const std::string& key);
    static std::string GetLocalParameter(const std::string& key);
    static bool IsRewardedShowed();
    static void ShowMoreGames();
    static void TrackNoRewardedVideo(const std::string& placement);
    static std::string GetAppId();

private:
    void OnPause(bool paused) override;
    void OnCoreInitialization();
    void OnCoreDeinitialization() { bindings.RenewLifetime(); }
    void SetAdEvents();
    void Republish(base::Event<>& source, const base::Event<>& target);
    void AwaitSocialSdk();

    base::Lifetime bindings;
    bool isPaused = false;
};

namespace ZQCoreModules {
/// The version texts by module id.
sdk::Texts Modules();
}  // namespace ZQCoreModules

}  // namespace Vantorp::Brevix
