/*
 * Carries an ad through preparing, waiting and showing, and reports its course as states and a
 * result. Preparing takes an ad at once if the service has one, or else starts a task that polls
 * until one appears or shutdown cancels it. Showing fetches the ad anew, moves to `WillShow` and
 * hands over to the ad, whose events drive the later states. The placement, the ad and the result
 * are shared by these steps, so a show sets the placement and clears the result before it fetches
 * the ad.
 */
#include "framework/cross_promo/providers/provider_base.h"

#include <utility>

#include "base/type_name.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/queues/tracked_ad.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::CrossPromoProvider {
namespace {

using CrossPromo::CrossPromoService;

constexpr double CorePollInterval = 0.02;
constexpr double AdPollInterval = 0.5;

}  // namespace

std::string CrossPromoAdSource::Tag(std::string_view operation) const {
    return base::Format("[{0}:{0}:{1}]", ClassName(), operation);
}

bool CrossPromoAdSource::IsAdReady() const {
    const CrossPromoService* service = CrossPromoService::Find();
    if (!service) {
        Log::Error("[Advertisements:CrossPromoProvider] No Cross-Promotion service found.");
        return false;
    }
    // Without a placement the question is put for the unit as a whole.
    return currentPlacement.empty() ? service->IsAdAvailable(adUnit)
                                    : service->IsAdAvailable(adUnit, currentPlacement);
}

bool CrossPromoAdSource::IsOfflineFill() const {
    const CrossPromo::IAd* ad = currentAd.get();
    if (!ad) return false;
    if (dynamic_cast<const CrossPromo::TrackedAd*>(ad))
        return ad->DisplayedAdInfo()->placementIdentifier ==
               CrossPromo::CrossPromoConfigNode::OfflineQueueName;
    Log::InfoFormat(
        "[{0}:IsOfflineFill] CrossPromo trying to check offlineFill for invalid ad type {1} "
        "currentPlacement= {2}",
        ClassName(), base::ShortTypeName(typeid(*ad)), currentPlacement);
    return false;
}

// `ShowAd` clears the stored result, so each show gets a fresh one, built with the placement
// current at the first call.
const std::shared_ptr<IAdResult>& CrossPromoAdSource::Result() {
    if (!currentResult) {
        Log::InfoFormat("[{0}] Creating result", ClassName());
        currentResult = CreateResult(currentPlacement);
    }
    return currentResult;
}

void CrossPromoAdSource::PrepareAd(const std::string& placement) {
    CrossPromoService* service = CrossPromoService::Find();
    if (!service)
        return Log::ErrorFormat("[{0}:Prepare] No cross promo service sound, aborting", ClassName());
    service->PrepareQueues();
    if (State() == AdState::PreInitialization) SetState(AdState::Preparing);
    Log::InfoFormat("[{0}:Prepare] placement : {1}", ClassName(), placement);
    if (!currentPlacement.empty() && currentPlacement != placement)
        Log::InfoFormat("[{0}:Prepare] CrossPromo Placement changed", ClassName());
    currentPlacement = placement;

    if (IsAdReady()) {
        GetAndSubscribeAd();
        // The state follows the ad that was really fetched, not the answer of `IsAdReady`, so a
        // null ad ends in `PrepareFailed`.
        return SetState(currentAd ? AdState::Ready : AdState::PrepareFailed);
    }
    if (!shutDown) CancelWaitsAtShutDown();
    // One wait is enough: it reads `currentPlacement` on each pass, so it follows the placement
    // stored above even if that has changed since it began.
    if (!waitTask.IsCompleted())
        return Log::InfoFormat("{0} Wait for Ad task was not null (still waiting).", Tag("Prepare"));
    waitTask = StartWaitTask();
}

void CrossPromoAdSource::CancelWaitsAtShutDown() {
    const auto cancel = [source = shutDown.emplace()] { source.Cancel(); };
    Core::Deinitialized().Subscribe(this, cancel);
    if (auto* host = Core::EngineHost()) host->ApplicationQuit.Subscribe(this, cancel);
}

base::Task<> CrossPromoAdSource::StartWaitTask() {
    // Copied before the wait, because this object may be gone by the time the handler below logs
    // the error.
    const std::string name = ClassName();
    Log::InfoFormat("{0} Starting task.", Tag("StartWaitTask"));
    try {
        co_await WaitForAdReady(shutDown->Token());
    } catch (const std::exception& error) {
        Log::ErrorFormat("[{0}:StartWaitTask] exception: {1}", name, base::Describe(error));
    }
}

base::Task<> CrossPromoAdSource::WaitForAdReady(base::CancellationToken token) {
    // The object can be destroyed while the task is suspended. Members may be touched after a
    // delay only once `life` has been checked.
    const base::LifeToken life = Life();
    while (!Core::IsInitialized() && life.IsAlive()) co_await base::Delay(CorePollInterval);
    if (!life.IsAlive()) co_return;
    // The prepare may have come before the service had started.
    if (CrossPromoService* service = CrossPromoService::Find()) service->PrepareQueues();
    Log::InfoFormat("[{0}:WaitForAdReady] Starting wait for ad, state is {1}, isReady={2}", ClassName(),
                    State(), IsAdReady());
    SetState(AdState::Preparing);

    // The log lines come on passes 2 and 4, which is after about 0.5 and 1.5 seconds; later passes
    // are silent, however long the wait. A cancellation is noticed when the running delay ends.
    for (int pass = 1; !token.IsCancellationRequested() && !IsAdReady(); ++pass) {
        if (pass == 2 || pass == 4) Log::InfoFormat("[{0}:WaitForAdReady] Waiting for ad.", ClassName());
        co_await base::Delay(AdPollInterval);
        if (!life.IsAlive()) co_return;
    }
    // A cancelled wait leaves the state at `Preparing` and fetches no ad.
    if (token.IsCancellationRequested())
        co_return Log::InfoFormat("[{0}:WaitForAdReady] Cancellation requested", ClassName());

    GetAndSubscribeAd();
    if (currentAd)
        Log::InfoFormat("[{0}:{0}] WaitForAdReady completed, ad is ready. isReady= {1}", ClassName(),
                        IsAdReady());
    SetState(currentAd ? AdState::Ready : AdState::PrepareFailed);
}

void CrossPromoAdSource::ShowAd(const std::string& placement) {
    if (!currentPlacement.empty() && currentPlacement != placement)
        Log::InfoFormat("[{0}:Show] CrossPromo Placement changed : was {1} new {2}", ClassName(),
                        currentPlacement, placement);
    currentPlacement = placement;
    Log::InfoFormat("[{0}:Show] CrossPromo showing ad", ClassName());
    // Must come before the first call of `Result` below, or this show would write into the result
    // of the previous one.
    currentResult = nullptr;
    GetAndSubscribeAd();
    if (!placement.empty()) Result()->Placement = placement;

    // A second owner keeps the ad alive during `Show`, since `OnHiddenHandler` clears `currentAd`
    // and may run inside that call.
    const auto ad = currentAd;
    if (!ad) {
        Log::ErrorFormat("{0} No ad to show", Tag("Show"));
        return SetState(AdState::ShowFailed);
    }
    // Set before `Show`, so that an event raised inside that call has the last word on the state.
    SetState(AdState::WillShow);
    // The exchange empties the parameters, so they go to one ad only. A show without an ad has
    // returned above and keeps them for the next.
    for (const auto& [key, value] : std::exchange(trackingParams, {})) ad->AddTrackingParam(key, value);
    ad->Show();
}

void CrossPromoAdSource::GetAndSubscribeAd() {
    // Preparing and showing both fetch an ad. Ending the earlier subscriptions first keeps one
    // event from being handled twice when both get the same ad.
    adSubscriptions.RenewLifetime();
    const CrossPromoService* service = CrossPromoService::Find();
    currentAd = service ? service->GetAd(adUnit, currentPlacement) : nullptr;
    Log::InfoFormat("[{0}] Getting and subscribing ad. New ad exists ? {1}", ClassName(),
                    currentAd != nullptr);
    if (!currentAd) return;
    currentAd->Shown.Subscribe(&adSubscriptions, [this] { OnAdShownHandler(); });
    currentAd->ShowFailed.Subscribe(&adSubscriptions, [this] { OnFailedToShowHandler(); });
    currentAd->Clicked.Subscribe(&adSubscriptions, [this] { OnClickedHandler(); });
    currentAd->Hidden.Subscribe(&adSubscriptions, [this] { OnHiddenHandler(); });
}

void CrossPromoAdSource::OnAdShownHandler() {
    Result()->WasSuccess = true;
    Log::Info(Tag("OnAdShownHandler") + " ");
    SetState(AdState::Showing);
}

void CrossPromoAdSource::OnClickedHandler() {
    Result()->WasClicked = true;
    SetState(AdState::Clicked);
}

void CrossPromoAdSource::OnHiddenHandler() {
    // Set here as well as on the shown event, so an ad that reports only its closing still counts
    // as a success. The result is complete before `Finished` is announced.
    Result()->WasSuccess = true;
    adSubscriptions.RenewLifetime();
    currentAd = nullptr;
    SetState(AdState::Finished);
}

void CrossPromoAdSource::OnFailedToShowHandler() {
    Log::Info(Tag("OnFailedToShowHandler") + " ");
    Result()->WasSuccess = false;
    Result()->ErrorDescription = "[" + ClassName() + "] Failed to show Ad";
    adSubscriptions.RenewLifetime();
    SetState(AdState::ShowFailed);
    // Dropped only after the state change, so that whoever reacts to `ShowFailed` can still read
    // the error from the result.
    currentResult = nullptr;
}

}  // namespace Quorvel::Advertisements::CrossPromoProvider
