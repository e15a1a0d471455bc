/*
 * Takes prepare and show requests for one ad unit and turns the states of its provider into
 * events, callbacks, retries and one finish per show. A show first waits for a prepare attempt,
 * then ShowInternal() calls the provider, whose states come back through StateChangedHandler().
 * Success and failure both end in HandleFinish(), which lets go of the provider, announces the
 * result and may schedule the next prepare. The unfinished prepareTask and showTask, together with
 * showUnderWay, are what keeps requests from overlapping.
 */
#include "framework/ads/controllers/ad_unit_controller.h"

#include <utility>

#include "base/error.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements {

bool AdUnitStateMachine::IsReady() const {
    if (currentProvider) return currentProvider->IsReady();
    Log::InfoFormat(
        "[{0}] isReady returning false, as there is no provider (Selector not called? Or Prepare() not "
        "called with auto prepare off, or no providers)",
        ClassName());
    return false;
}

void AdUnitStateMachine::Deinitialize() {
    // The running show is failed first, while provider and selector still exist, so its callbacks
    // get a result. The prepare that a finish schedules does not follow, because the base clears
    // prepareOnFinished before the delayed part gets there.
    if (IsFullscreenShowUnderWay()) HandleShowFailed("Show Failed");
    AdUnitControllerBase::Deinitialize();
}

void AdUnitStateMachine::Prepare(std::string placement) {
    // showUnderWay covers the gap in which a fullscreen show has begun but its provider has not
    // yet reported Showing.
    if (isCurrentlyShowing || IsFullscreenShowUnderWay()) {
        return Log::InfoFormat(
            "[Advertisements:{0}:Prepare] Prepare was called while showing, is not allowed", ClassName());
    }
    // Stored even if a prepare is already running: retries and default results read this field,
    // while the running attempt keeps the placement it began with.
    currentPlacement = placement;
    if (!prepareTask.IsCompleted()) {
        return Log::InfoFormat("[Advertisements:{0}:Prepare] Prepare() was already running, doing nothing",
                               ClassName());
    }
    prepareTask = PrepareAndLog(std::move(placement));
}

base::Task<> AdUnitStateMachine::PrepareAndLog(std::string placement) {
    try {
        co_await PrepareInternal(placement, false);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}]: Exception while preparing:{1}. Stack:", ClassName(),
                         error.what());
    }
}

void AdUnitStateMachine::PrepareThen(PrepareCallback callback, std::string placement) {
    // Queued before anything else, so a ready provider answers it at once, and if a prepare is
    // already running the callback gets the answer of that attempt.
    if (callback) prepareResultCallbacks.push_back(std::move(callback));
    if (currentProvider && currentProvider->IsReady()) return SendPrepareCallback(true);
    Prepare(std::move(placement));
}

void AdUnitStateMachine::Show(std::string placement) {
    currentPlacement = placement;
    // showTask covers the wait for the prepare and the call to the provider; after that,
    // showUnderWay blocks a fullscreen unit until the finish.
    if (!showTask.IsCompleted() || IsFullscreenShowUnderWay()) {
        return Log::Error(
            "[Advertisements] Show called while another Show was running. This error can be ignored.");
    }
    showTask = ShowAsync(std::move(placement));
}

void AdUnitStateMachine::ShowThen(std::function<void(const IAdResult&)> callback, std::string placement) {
    Log::InfoFormat("[Advertisements:{0}] Received Show with callback", ClassName());
    if (callback) finishedCallbacks.push_back(std::move(callback));
    Show(std::move(placement));
}

base::Task<> AdUnitStateMachine::ShowAsync(std::string placement) {
    try {
        // With no prepare running, the show starts its own immediate attempt, which asks the
        // selector again even if a provider is at hand. Otherwise the loop below waits for the
        // running one.
        if (prepareTask.IsCompleted()) co_await (prepareTask = PrepareInternal(placement, true));
        while (!prepareTask.IsCompleted()) co_await base::Yield();
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:Show]: Exception while preparing {1}. Stack ", ClassName(),
                         error.what());
    }
    // Reached even when preparing threw: without a provider ShowInternal() reports a failed show,
    // so waiting callbacks still get their result.
    try {
        ShowInternal(placement);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements] Exception when calling Show {0}", base::Describe(error));
    }
}

void AdUnitStateMachine::ShowInternal(const std::string& placement) {
    if (!currentProvider) {
        Log::InfoFormat(
            "[Advertisements:ShowInternal:{0}] Current provider is null (returned from selector {1}), cannot "
            "show.",
            ClassName(), SelectorName());
        return HandleShowFailed("No provider available");
    }
    showUnderWay = true;
    try {
        Log::InfoFormat(
            currentProvider->IsReady()
                ? "[Advertisements:{0}:ShowInternal] Calling Show() using provider '{1}'."
                : "[Advertisements:{0}:ShowInternal] Warning: Calling Show() when provider '{1}' "
                  "is not ready. Please check .IsReady or use Prepare callback before calling Show().",
            ClassName(), currentProvider->ClassName());
        if (IsFullscreen() && service) service->RaiseEvent<Events::FullscreenAdShownEvent>();
        WillShow.Raise();
        // The local copy keeps the provider alive during its own Show(), since a finish reported
        // from inside that call resets currentProvider.
        if (const ProviderPtr provider = currentProvider) provider->Show(placement);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}:ShowInternal] Exception while showing {1}. Stack ", ClassName(),
                         error.what());
        // If the show had already finished before the exception, the flag is down and no second
        // result is sent.
        if (showUnderWay) HandleShowFailed("Show Failed");
    }
}

void AdUnitStateMachine::StateChangedHandler(AdState state) {
    switch (state) {
        case AdState::PrepareFailed: HandlePrepareFailed(); break;
        case AdState::Ready: HandleReady(); break;
        case AdState::Showing:
            isCurrentlyShowing = true;
            Showing.Raise();
            break;
        case AdState::ShowFailed: HandleShowFailed("Show Failed"); break;
        case AdState::Clicked: Clicked.Raise(); break;
        case AdState::Finished:
            HandleFinish(currentProvider ? currentProvider->UntypedResult() : nullptr);
            break;
        default: break;
    }
    StateChanged.Raise(state);
}

void AdUnitStateMachine::HandlePrepareFailed() {
    PrepareFailed.Raise();
    SendPrepareCallback(false);
    // An attempt that a newer one replaces does not count as cancelled here, because the source is
    // renewed with it; Deinitialize() is what leaves it cancelled and so ends the retries.
    if (retryPrepareOnFailed && !WasCancelled() && !providers.empty()) DelayedPrepareCall(currentPlacement);
}

void AdUnitStateMachine::HandleReady() {
    retryDelayInterval = FirstRetryDelayMs;
    // A provider may report its next ad while the present one is still up. That news waits for
    // RunDelayedExecutions(), after the finish has been announced.
    if (isCurrentlyShowing) {
        readyHeldBack = true;
    } else {
        DeliverReady();
    }
}

void AdUnitStateMachine::DeliverReady() {
    SendPrepareCallback(true);
    Ready.Raise();
}

void AdUnitStateMachine::HandleShowFailed(const std::string& reason) {
    isCurrentlyShowing = false;
    ShowFailed.Raise();
    const auto result = currentProvider ? currentProvider->UntypedResult() : GetDefaultResult();
    result->WasSuccess = false;
    // Appended, so that the provider's own error text is kept. With no such text, the result reads
    // "Show Failed Provider was: " and the class name.
    result->ErrorDescription += reason;
    if (currentProvider) {
        result->ErrorDescription += " Provider was: " + currentProvider->ClassName();
    } else {
        Log::InfoFormat("[Advertisements:{0}] Show failed with reason: {1}", ClassName(), reason);
    }
    HandleFinish(result);
}

void AdUnitStateMachine::HandleFinish(std::shared_ptr<IAdResult> result) {
    isCurrentlyShowing = showUnderWay = false;
    // Must come before the provider is reset, as it reads the provider's class. The local pointer
    // then keeps the result alive through the announcements.
    result = Attributed(std::move(result));
    Log::InfoFormat("[Advertisements:{0}] Finished state reached with result :{1}", ClassName(), *result);
    StopListening();
    SetCurrentProvider(nullptr);
    AnnounceFinish(*result);
    RunDelayedExecutions();
}

std::shared_ptr<IAdResult> AdUnitStateMachine::Attributed(std::shared_ptr<IAdResult> result) const {
    if (!result) result = GetDefaultResult();
    if (const IAdProvider* provider = currentProvider.get())
        result->ProviderType = {typeid(*provider), provider->IsCrossPromo()};
    return result;
}

void AdUnitStateMachine::AnnounceFinish(const IAdResult& result) {
    // The selector hears first, so a prepare requested by a listener below is decided with this
    // outcome already known to it.
    if (currentSelector) currentSelector->OnFinished(result);
    if (IsFullscreen() && service) service->RaiseEvent<Events::FullscreenAdHiddenEvent>();
    RaiseFinished(result);
    AnyFinished.Raise(result);
    SendResultCallback(result);
    StateChanged.Raise(AdState::Finished);
}

base::Task<> AdUnitStateMachine::RunDelayedExecutions() {
    try {
        co_await base::Yield();
        if (std::exchange(readyHeldBack, false)) DeliverReady();
        co_await base::Yield();
        if (prepareOnFinished && !WasCancelled()) DelayedPrepareCall(currentPlacement);
    } catch (const std::exception& error) {
        Log::ErrorFormat(
            "[Advertisements:{0}:RunDelayedExecutions] Exception while executing delayed events {1}",
            ClassName(), base::Describe(error));
    }
}

base::Task<> AdUnitStateMachine::DelayedPrepareCall(std::string placement) {
    co_await base::Delay(retryDelayInterval / 1000.0);
    const int waited = retryDelayInterval;
    // Waits run 1000, 2000, 4000 and so on up to 128000 ms; doubling that gives 256000, above the
    // limit of 240000, so it stays there until HandleReady() sets it back to 1000. The prepare
    // after a finish uses the same interval and doubles it too.
    if (2 * waited <= LongestRetryDelayMs) {
        retryDelayInterval = 2 * waited;
        Log::InfoFormat("[Advertisements:{0}] Retrying prepare after {1} ms, increasing time to {2}",
                        ClassName(), waited, 2 * waited);
    } else {
        Log::InfoFormat("[Advertisements:{0}] Retrying prepare after {1} ms.", ClassName(), waited);
    }
    // Prepare() turns this down if a show or another prepare has begun during the wait.
    Prepare(placement);
}

}  // namespace Quorvel::Advertisements
