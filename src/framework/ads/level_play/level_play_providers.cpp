/*
 * Translates the SDK's callbacks for interstitials, rewarded videos and banners into ad states and
 * result fields, and passes loads and shows on to the SDK. The base class calls the Bind methods
 * once, then PrepareInternal and ShowInternal, and what happens afterwards arrives through the
 * subscribed handlers. Handlers fill in the result before they set the state, so that whoever
 * reacts to the state finds the result complete. Banners differ in that a show or hide may come
 * before the load has ended, and flags carry the request over to OnLoaded.
 */
#include "framework/ads/level_play/level_play_providers.h"

namespace Quorvel::Advertisements::LevelPlay {

void LevelPlayInterstitialProvider::BindLoadEvents() {
    auto& events = Sdk().interstitial;
    events.Ready.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdReadyEvent, state is {0}", State());
        // Revenue and segment are updated before Ready is set, so a reaction to that state already
        // sees the new expected revenue.
        TakeRevenue(info, configNode->interstitialDynamicSegmentation);
        SetState(AdState::Ready);
    });
    events.LoadFailed.Subscribe(&bound, [this](const Error& error) {
        LogIronSource(" I got OnInterstitialAdLoadFailedEvent, code: {0}, description : {1} state is {2}",
                      error.code, error.description, State());
        SetState(AdState::PrepareFailed);
    });
}

void LevelPlayInterstitialProvider::BindShowEvents() {
    auto& events = Sdk().interstitial;
    events.Opened.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdOpenedEvent, not triggering the response  adInfo: {0}", info);
        NoteShown(info);
        SetState(AdState::Showing);
    });
    events.ShowSucceeded.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdShowSucceededEvent  adInfo: {0} revenue {1}", info,
                      info.revenue);
        NoteShown(info);
        // Opened may have set Showing already; the check keeps one display from being reported a
        // second time here.
        if (State() != AdState::Showing) SetState(AdState::Showing);
    });
    events.ShowFailed.Subscribe(&bound, [this](const Error& error, const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdShowFailedEvent, adIndo {0} code :  {1}, description : {2}",
                      info, error.code, error.description);
        // The details go in before the state changes, since a listener may read the result as soon
        // as ShowFailed is set.
        Outcome().adInfo = info;
        Outcome().WasSuccess = false;
        Outcome().ErrorDescription = error.description;
        SetState(AdState::ShowFailed);
    });
    events.Clicked.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdClickedEvent  adInfo: {0}", info);
        Outcome().WasClicked = true;
        SetState(AdState::Clicked);
    });
    events.Closed.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnInterstitialAdClosedEvent adInfo: {0}", info);
        Outcome().adInfo = info;
        SetState(AdState::Finished);
        // Finished comes first so that the ended show is reported as such; if the SDK already
        // holds another interstitial, the provider then moves straight on to Ready without a new
        // prepare.
        if (IsReady()) SetState(AdState::Ready);
    });
}

// Shared by Opened and ShowSucceeded, so the result is marked successful whichever of the two
// arrives, and a repeat just writes the same success again.
void LevelPlayInterstitialProvider::NoteShown(const AdInfo& info) {
    Outcome().adInfo = info;
    Outcome().WasSuccess = true;
}

void LevelPlayInterstitialProvider::PrepareInternal(const std::string&) {
    Sdk().LoadInterstitial();
    // Covers an interstitial that the SDK already holds, so the state need not wait for a Ready
    // event.
    if (IsReady()) SetState(AdState::Ready);
}

void LevelPlayInterstitialProvider::ShowInternal(const std::string& placement) {
    // A missing ad is logged but does not stop the show; the call still goes to the SDK, and a
    // ShowFailed event would then set the outcome.
    if (!IsReady())
        Log::InfoFormat("[{0}:ShowInternal] IronSource interstitial is not ready while calling show!",
                        ClassName());
    // Set before the SDK call, because an event raised during that call could set a later state,
    // which WillShow would then overwrite.
    SetState(AdState::WillShow);
    Sdk().ShowInterstitial(placement);
}

void LevelPlayRewardedProvider::BindLoadEvents() {
    auto& events = Sdk().rewarded;
    events.Available.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnRewardedVideoAvailabilityChangedEvent, adInfo: {0}", info);
        OnReady(info);
    });
    // Both events lead to OnReady, whose state check makes a second one for the same ad harmless
    // to the state.
    events.Ready.Subscribe(&bound, [this](const AdInfo& info) { OnReady(info); });
}

void LevelPlayRewardedProvider::BindShowEvents() {
    using Reward = sdk::IMediation::Reward;
    auto& events = Sdk().rewarded;
    events.Opened.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnRewardedVideoAdOpenedEvent adInfo: {0}", info);
        Outcome().adInfo = info;
        Outcome().WasSuccess = true;
        SetState(AdState::Showing);
    });
    // A reward sets its flag but no state, so the show still ends with Closed. As the result is a
    // shared object, a holder sees the flag even if the reward comes after Closed, provided no new
    // show has replaced the result.
    events.Rewarded.Subscribe(&bound, [this](const Reward& reward, const AdInfo& info) {
        LogIronSource(" I got OnRewardedVideoAdRewardedEvent, amount = {0} name = {1} adInfo = {2}",
                      reward.amount, reward.name, info);
        Outcome().adInfo = info;
        Outcome().WasRewarded = true;
    });
    events.ShowFailed.Subscribe(&bound, [this](const Error& error, const AdInfo& info) {
        Outcome().adInfo = info;
        Outcome().WasSuccess = false;
        // The code, the text and the ad info are folded into one string here, where the
        // interstitial provider keeps the text alone.
        Outcome().ErrorDescription =
            base::Format("{0} description : {1} adInfo = {2}", error.code, error.description, info);
        LogIronSource(" I got OnRewardedVideoAdShowFailedEvent, code :  {0}", Outcome().ErrorDescription);
        SetState(AdState::ShowFailed);
    });
    events.Clicked.Subscribe(&bound, [this](const Reward& reward, const AdInfo& info) {
        LogIronSource("I got OnRewardedVideoAdClickedEvent, name = {0} adInfo = {1}", reward.name, info);
        Outcome().WasClicked = true;
        SetState(AdState::Clicked);
    });
    events.Closed.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got OnRewardedVideoAdClosedEvent adInfo revenue: {0}", info.revenue);
        Outcome().adInfo = info;
        // No readiness check follows here; a later availability event takes the state from
        // Finished to Ready through OnReady.
        SetState(AdState::Finished);
    });
}

void LevelPlayRewardedProvider::OnReady(const AdInfo& info) {
    LogIronSource(" I got OnRewardedReadyEvent, adInfo: {0}", info);
    TakeRevenue(info, configNode->rewardedDynamicSegmentation);
    // Availability can also change while a video is on screen. In a state such as Showing the
    // revenue is still noted, but the state is left alone so that the running show is not cut
    // short for its listeners.
    if (State() == AdState::Preparing || State() == AdState::Finished) SetState(AdState::Ready);
}

void LevelPlayRewardedProvider::PrepareInternal(const std::string& placement) {
    currentPlacement = placement;
    // A video that is already available makes the provider Ready at once, without another load.
    if (IsReady()) return SetState(AdState::Ready);
    // With automatic loading nothing is requested, and the state stays Preparing until an
    // availability event reaches OnReady.
    if (!configNode->automaticRewardedLoading) Sdk().LoadRewardedVideo();
}

void LevelPlayRewardedProvider::ShowInternal(const std::string& placement) {
    if (!IsReady())
        Log::InfoFormat("[{0}:ShowInternal] IronSource rewarded is not ready while calling show!",
                        ClassName());
    SetState(AdState::WillShow);
    Sdk().ShowRewardedVideo(placement);
}

void LevelPlayBannerProvider::BindLoadEvents() {
    auto& events = Sdk().banner;
    events.Loaded.Subscribe(&bound, [this](const AdInfo& info) { OnLoaded(info); });
    events.LoadFailed.Subscribe(&bound, [this](const Error& error) {
        LogIronSource(" I got BannerAdLoadFailedEvent, code: {0}, description : {1}", error.code,
                      error.description);
        // Drops the waiting show along with the failed load. If the flag stayed set, the next show
        // would take itself for already queued and ask for no new load.
        showAfterLoad = false;
        SetState(AdState::ShowFailed);
    });
}

void LevelPlayBannerProvider::BindShowEvents() {
    auto& events = Sdk().banner;
    events.Clicked.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got BannerAdClickedEvent  {0}", info);
        SetState(AdState::Clicked);
    });
    // This and the two handlers after it just log; the state and the result stay as they are.
    events.ScreenPresented.Subscribe(&bound, [this](const AdInfo& info) {
        LogIronSource(" I got BannerAdScreenPresentedEvent  {0}", info);
    });
    events.ScreenDismissed.Subscribe(
        &bound, [this](const AdInfo&) { LogIronSource("I got BannerAdScreenDismissedEvent"); });
    events.LeftApplication.Subscribe(
        &bound, [this](const AdInfo&) { LogIronSource(" I got BannerAdLeftApplicationEvent"); });
}

// Settles what was asked for during the load, with a hide taking precedence over a waiting show.
// Show, Hide, load leaves the banner hidden; Show, Hide, Show, load displays it, because the
// second show clears hideRequested.
void LevelPlayBannerProvider::OnLoaded(const AdInfo& info) {
    LogIronSource(" I got BannerAdLoadedEvent {0}", info);
    bannerLoaded = true;
    TakeRevenue(info, false);
    Outcome().WasSuccess = true;
    SetState(AdState::Ready);
    // Read and cleared in one step before either branch, so a hide also uses up the waiting show
    // and a later load does not bring it back.
    const bool showWaits = std::exchange(showAfterLoad, false);
    if (hideRequested) {
        Hide();
        // Hide sets this flag itself, so it has to be cleared after the call; cleared before, it
        // would stay set and the next load would be hidden too.
        hideRequested = false;
    } else if (showWaits) {
        // bannerLoaded is true by now, so this call displays the banner and does not queue again.
        ShowInternal(currentPlacement);
    }
}

void LevelPlayBannerProvider::PrepareInternal(const std::string& placement) {
    Sdk().LoadBanner(placement);
    // Keeps the banner off the screen when its load completes, leaving the display to
    // ShowInternal.
    Sdk().HideBanner();
}

// Displays a loaded banner at once. Otherwise the first call queues the show and starts a load,
// and further calls before that load ends find showAfterLoad set and return, so they cause no
// extra loads.
void LevelPlayBannerProvider::ShowInternal(const std::string& placement) {
    hideRequested = false;
    if (bannerLoaded) {
        Log::Info("[LevelPlay] Showing banner with bannerLoaded=true");
        Outcome().WasSuccess = true;
        SetState(AdState::Showing);
        Sdk().DisplayBanner();
    } else if (std::exchange(showAfterLoad, true)) {
        Log::Info("[LevelPlay] Banner showing queued already, aborting show (waiting for banner to load)");
    } else {
        Log::Info("[LevelPlay] Banner showing queued (preparing first)");
        PrepareInternal(placement);
    }
}

void LevelPlayBannerProvider::Hide() {
    Log::Info("[LevelPlay] Hiding banner");
    Sdk().HideBanner();
    SetState(AdState::Hidden);
    // Remembered for a load that ends later; the next ShowInternal takes it back.
    hideRequested = true;
}

void LevelPlayBannerProvider::Destroy() {
    if (bannerLoaded) Sdk().DestroyBanner();
    // With both flags down, a load that is still under way will not display its banner, and the
    // next show asks for a new one.
    bannerLoaded = showAfterLoad = false;
    Log::Info("[LevelPlay] Destroying banner");
    SetState(AdState::Hidden);
}

}  // namespace Quorvel::Advertisements::LevelPlay
