#pragma once

#include "engine/scene/ref.h"
#include "sdk/mediation.h"
#include "standins/stand_in.h"

namespace engine {
class Node;
}

namespace standins {

/// Serves cards of its own, whatever the consent. With the outcome `NoFill` nothing loads, with `Failure`
/// every show fails, and with `Silence` it never answers.
class LocalMediation : public sdk::IMediation, public StandIn {
public:
    LocalMediation();

    float rewardedSeconds = 6;

    void SetManualLoadRewardedVideo(bool manual) override;
    void SetAdaptersDebug(bool enabled) override {
        record.Add(base::Format("setAdaptersDebug {0}", enabled));
    }
    void SetMetaData(const std::string& key, const std::string& value) override {
        record.Add("setMetaData " + key + " " + value);
    }
    void SetSegment(const std::string& name) override { record.Add("setSegment " + name); }
    void ShouldTrackNetworkState(bool track) override {
        record.Add(base::Format("shouldTrackNetworkState {0}", track));
    }
    void SetUserId(const std::string& userId) override { record.Add("setUserId " + userId); }
    void SetConsent(bool granted) override { record.Add(base::Format("setConsent {0}", granted)); }
    void Init(const std::string& appKey) override;
    void ValidateIntegration() override;
    void LaunchTestSuite() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialStock == Stock::Loaded; }
    bool IsInterstitialPlacementCapped(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string& placement) override;

    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override { return rewardedStock == Stock::Loaded; }
    bool IsRewardedVideoPlacementCapped(const std::string&) const override { return false; }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadBanner(const std::string& placement) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    enum class Stock { None, Loading, Loaded };

    /// Calls `loaded` with whether there was a fill. A load that is under way or done is not repeated.
    void Load(Stock& stock, std::function<void(bool)> loaded);
    void LoadRewardedByItself();
    /// Uses the loaded ad up. False, with a failure on its way, when it cannot be shown.
    bool BeginShow(Stock& stock, FullscreenEvents& events, const AdInfo& info);
    void EndShow(FullscreenEvents& events, const AdInfo& info);

    bool initRequested = false;
    bool initialized = false;
    bool manualRewarded = false;
    bool fullscreenUp = false;
    int cardsShown = 0;
    Stock interstitialStock = Stock::None;
    Stock rewardedStock = Stock::None;
    Stock bannerStock = Stock::None;
    std::vector<Work> waitingForInit;
    std::string bannerPlacement;
    engine::Ref<engine::Node> bannerCard;
};

/// Only records.
class LocalAdQuality final : public sdk::IAdQuality {
public:
    CallRecord record;

    void Initialize(const std::string& appKey, const std::string& userId) override {
        record.Add("initialize " + appKey + " " + userId);
    }
    void ChangeUserId(const std::string& userId) override { record.Add("changeUserId " + userId); }
};

/// Only records.
class LocalSocialAdSettings final : public sdk::ISocialAdSettings {
public:
    CallRecord record;

    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override {
        record.Add(base::Format("setDataProcessingOptions {0} {1} {2}", options.size(), country, state));
    }
};

/// The three of this file.
void InstallMediationStandIns();

}  // namespace standins
