/*
 * Plays the part of an ad mediation service: it loads, shows and closes ads without a network and
 * raises the events that a real one would. Each ad format has a Stock that goes from None through
 * Loading to Loaded, and showing a full-screen ad sets it back to None. Loads asked for before
 * initialization wait in a queue. Interstitials and rewarded videos share BeginShow, EndShow and
 * the flag `fullscreenUp`, so one is up at a time, while the banner has its own node and can be
 * shown again from the same load.
 */
#include "standins/mediation/local_mediation.h"

#include <utility>

#include "base/log.h"
#include "sdk/plugins.h"
#include "standins/mediation/ad_cards.h"
#include "standins/settings.h"

namespace standins {
namespace {

using sdk::IMediation;

constexpr const char* Section = "mediation";

const IMediation::AdInfo InterstitialAd{"interstitial", "local", "local-interstitial", 0.01};
const IMediation::AdInfo RewardedAd{"rewarded_video", "local", "local-rewarded", 0.02};
const IMediation::AdInfo BannerAd{"banner", "local", "local-banner", 0.0005};
const IMediation::Reward TheReward{"reward", 1};
const IMediation::Error NoFill{509, "No ads to show"};

}  // namespace

void InstallMediationStandIns() {
    sdk::Install<sdk::IMediation>(std::make_shared<LocalMediation>());
    sdk::Install<sdk::IAdQuality>(std::make_shared<LocalAdQuality>());
    sdk::Install<sdk::ISocialAdSettings>(std::make_shared<LocalSocialAdSettings>());
}

// The lower bound keeps the time above 0, since a card with 0 seconds has no countdown and so
// would never give its reward. Without a settings section the default of 6 stands.
LocalMediation::LocalMediation() : StandIn(Section) {
    ReadSettings(Section, [this](const engine::JsonField& settings) {
        rewardedSeconds = std::max(settings["rewardedSeconds"].AsFloat(), 0.01f);
    });
}

// This is looked at when a load is about to start by itself, so it has to be set before
// initialization completes to prevent the first one.
void LocalMediation::SetManualLoadRewardedVideo(bool manual) {
    record.Add(base::Format("setManualLoadRewardedVideo {0}", manual));
    manualRewarded = manual;
}

void LocalMediation::Init(const std::string& appKey) {
    record.Add("init " + appKey);
    // A second call is recorded but starts nothing, even while the first is still waiting for its
    // answer.
    if (std::exchange(initRequested, true)) return;
    Answer([this] {
        // Set before the event, so that a load asked for by a handler is answered directly instead
        // of being queued.
        initialized = true;
        InitializationCompleted.Raise();
        for (Work& load : std::exchange(waitingForInit, {})) Answer(std::move(load));
        // If the game's own rewarded load was in the queue, the stock is already Loading and this
        // does nothing. The game then gets Ready and not Available.
        LoadRewardedByItself();
    });
}

void LocalMediation::ValidateIntegration() {
    record.Add("validateIntegration");
    base::LogInfo("The local mediation has no integration to validate.");
}

void LocalMediation::LaunchTestSuite() {
    record.Add("launchTestSuite");
    base::LogInfo("The local mediation has no test suite.");
}

void LocalMediation::LoadInterstitial() {
    record.Add("loadInterstitial");
    Load(interstitialStock, [this](bool filled) {
        filled ? interstitial.Ready.Raise(InterstitialAd) : interstitial.LoadFailed.Raise(NoFill);
    });
}

void LocalMediation::ShowInterstitial(const std::string& placement) {
    record.Add("showInterstitial " + placement);
    // The stock and `fullscreenUp` change here, before the card opens, so a second show in between
    // is refused.
    if (!BeginShow(interstitialStock, interstitial, InterstitialAd)) return;
    After(0, [this, placement] {
        ShowFullscreenCard({.number = cardsShown++,
                            .clicked = [this] { interstitial.Clicked.Raise(InterstitialAd); },
                            .closed = [this] { EndShow(interstitial, InterstitialAd); }});
        interstitial.Opened.Raise(InterstitialAd);
        interstitial.ShowSucceeded.Raise(InterstitialAd);
        ImpressionDataReady.Raise({InterstitialAd, placement});
    });
}

void LocalMediation::LoadRewardedVideo() {
    record.Add("loadRewardedVideo");
    Load(rewardedStock, [this](bool filled) {
        // An empty answer raises no event for rewarded videos, unlike the other two formats.
        if (filled) rewarded.Ready.Raise(RewardedAd);
    });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
    record.Add("showRewardedVideo " + placement);
    // A refused show may leave the stock empty, so a new load is started here. After a successful
    // show, EndShow does it.
    if (!BeginShow(rewardedStock, rewarded, RewardedAd)) return LoadRewardedByItself();
    After(0, [this, placement] {
        ShowFullscreenCard({.number = cardsShown++,
                            .rewardSeconds = rewardedSeconds,
                            .clicked = [this] { rewarded.Clicked.Raise(TheReward, RewardedAd); },
                            .rewarded = [this] { rewarded.Rewarded.Raise(TheReward, RewardedAd); },
                            .closed = [this] { EndShow(rewarded, RewardedAd); }});
        rewarded.Opened.Raise(RewardedAd);
        ImpressionDataReady.Raise({RewardedAd, placement});
    });
}

void LocalMediation::LoadBanner(const std::string& placement) {
    record.Add("loadBanner " + placement);
    // Kept for the impression, which DisplayBanner reports without being given a placement.
    bannerPlacement = placement;
    // A banner that is loaded already is still told of: its provider may be a new one.
    if (bannerStock == Stock::Loaded) return Answer([this] { banner.Loaded.Raise(BannerAd); });
    Load(bannerStock,
         [this](bool filled) { filled ? banner.Loaded.Raise(BannerAd) : banner.LoadFailed.Raise(NoFill); });
}

void LocalMediation::DisplayBanner() {
    record.Add("displayBanner");
    // Hiding destroys the node but leaves the stock Loaded, so the next display makes a new card,
    // with the next number, and reports another impression.
    if (bannerStock != Stock::Loaded || bannerCard) return;
    bannerCard = MakeBannerCard(cardsShown++, [this] { banner.Clicked.Raise(BannerAd); });
    After(0, [this] { ImpressionDataReady.Raise({BannerAd, bannerPlacement}); });
}

void LocalMediation::HideBanner() {
    record.Add("hideBanner");
    if (bannerCard) bannerCard->DestroyNow();
}

void LocalMediation::DestroyBanner() {
    record.Add("destroyBanner");
    if (bannerCard) bannerCard->DestroyNow();
    bannerStock = Stock::None;
}

// `stock` is held by reference until the answer comes, so it must be a member and not a local.
void LocalMediation::Load(Stock& stock, std::function<void(bool)> loaded) {
    if (stock != Stock::None) return;
    stock = Stock::Loading;
    Work finish = [this, &stock, loaded = std::move(loaded)] {
        // The outcome is read when the load finishes, not when it is asked for. The stock is set
        // before the callback, so handlers already see the ad as ready, and no fill goes back to
        // None so that a later load can try again.
        stock = behaviour.outcome == Outcome::NoFill ? Stock::None : Stock::Loaded;
        loaded(stock == Stock::Loaded);
    };
    initialized ? Answer(std::move(finish)) : waitingForInit.push_back(std::move(finish));
}

void LocalMediation::LoadRewardedByItself() {
    if (manualRewarded) return;
    Load(rewardedStock, [this](bool filled) {
        if (filled) rewarded.Available.Raise(RewardedAd);
    });
}

// An ad already on screen gives 1036 and leaves the stock alone. A loaded ad under the outcome
// Failure is used up and gives 1022. With nothing loaded the error is 509.
bool LocalMediation::BeginShow(Stock& stock, FullscreenEvents& events, const AdInfo& info) {
    const bool canStart = stock == Stock::Loaded && !fullscreenUp;
    if (canStart) stock = Stock::None;
    if (canStart && behaviour.outcome != Outcome::Failure) return fullscreenUp = true;

    const Error error = fullscreenUp ? Error{1036, "Another ad is showing"}
                        : canStart   ? Error{1022, "The ad broke"}
                                     : NoFill;
    After(0, [&events, error, info] { events.ShowFailed.Raise(error, info); });
    return false;
}

void LocalMediation::EndShow(FullscreenEvents& events, const AdInfo& info) {
    // Cleared before Closed is raised, so that a handler can show the next ad at once.
    fullscreenUp = false;
    LoadRewardedByItself();
    events.Closed.Raise(info);
}

}  // namespace standins
