/*
 * Turns a provider's state events into a task that can be awaited with a time limit.
 * PrepareOrTimeout subscribes a shared PrepareWait, starts the prepare and waits for a deciding
 * state or the end of the delay, whichever comes first. The answer is then read from the provider
 * itself, not from which of the two ended the wait. PrepareAsync gives the same answer as a
 * provider or null.
 */
#include "framework/ads/selectors/prepare_helpers.h"

#include "base/error.h"
#include "base/type_name.h"
#include "framework/ads/config/advertisements_config_node.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::AdvertisementsExtensions {
namespace {

std::string ResultName(const IAdProvider& provider) {
    return base::ShortTypeName(provider.UnitResultType());
}

/// Listens for the state that decides a prepare. The provider's event keeps it, so after a time-out it still
/// writes its late line.
struct PrepareWait {
    // Preparing and Default decide nothing and keep the subscription. The first other state ends
    // it, so one prepare is decided and logged once.
    void OnProviderStateChanged(AdState state) {
        if (state == AdState::Preparing || state == AdState::Default) return;
        provider.StateChanged.Unsubscribe(subscription);
        try {
            LogOutcome(state);
        } catch (const std::exception& error) {
            Log::ErrorFormat("[AdvertisementsExtensions:OnProviderStateChanged] Exception: {0}. StackTrace: ",
                             error.what());
        }
        // Reached even when the logging threw; otherwise the waiting coroutine would sit out its
        // whole time-out, or wait without end when there is none.
        decided.TrySetResult();
    }

    void LogOutcome(AdState state) const {
        if (token.IsCancellationRequested()) {
            Log::InfoFormat(
                "[Advertisements:OnProviderStateChanged] Cancellation requested {0}, provider: {1}",
                ResultName(provider), provider.ClassName());
        } else if (provider.IsReady()) {
            // Success is judged by IsReady and not by the state, so a state other than
            // PrepareFailed can still be logged as a failure below.
            Log::InfoFormat(
                "[Advertisements:PrepareOrTimeout] Prepare SUCCESS for {0}, provider: {1} is ready after {2} "
                "{3}",
                ResultName(provider), provider.ClassName(), elapsed, TimeSinceStartup());
        } else {
            Log::InfoFormat(
                state == AdState::PrepareFailed
                    ? "[Advertisements:PrepareOrTimeout] Prepare FAILED for {0}, state:{1} after {2} {3}."
                    : "[Advertisements:PrepareOrTimeout] Prepare FAILED - didn't result with provider {0}  "
                      "being ready, state:{1}, returning null after {2} {3}.",
                provider.ClassName(), state, elapsed, TimeSinceStartup());
        }
    }

    // make_shared fills the first two fields in this order, so moving them breaks the construction
    // in PrepareOrTimeout.
    IAdProvider& provider;
    base::CancellationToken token;
    base::TaskCompletionSource<> decided;
    TimeTracker elapsed;
    base::SubscriptionId subscription{};
};

// Stays silent when a state has decided the wait without a cancellation, because LogOutcome has
// then written the line already.
void LogUndecided(const PrepareWait& wait, int timeoutMs) {
    if (wait.token.IsCancellationRequested()) {
        Log::InfoFormat("[Advertisements : PrepareOrTimeout] Cancellation requested  {0}, provider: {1} {2}",
                        ResultName(wait.provider), wait.provider.ClassName(), TimeSinceStartup());
    } else if (!wait.decided.GetTask().IsCompleted()) {
        Log::InfoFormat(
            "[Advertisements:PrepareOrTimeout] Prepare TIMEOUT {0}ms passed for {1}, provider: {2} {3} "
            "IsReady=false (took {4})",
            timeoutMs, ResultName(wait.provider), wait.provider.ClassName(), TimeSinceStartup(),
            wait.elapsed);
    }
}

}  // namespace

base::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement, int timeoutMs,
                                  base::CancellationToken token) {
    // A null provider gives false and a ready one true, both without a new prepare.
    if (!provider || provider->IsReady()) co_return provider != nullptr;
    Log::InfoFormat("[Advertisements : PrepareOrTimeout] Calling Prepare on {0} with timeout={1} {2}",
                    provider->ClassName(), timeoutMs, TimeSinceStartup());
    const auto wait = std::make_shared<PrepareWait>(*provider, token);
    try {
        // Subscribed before Prepare is called, since a state that changes during that call would
        // otherwise be missed and the wait would run into its time-out.
        wait->subscription = provider->StateChanged.Subscribe(
            nullptr, [wait](AdState state) { wait->OnProviderStateChanged(state); });
        provider->Prepare(placement);
        // The throw is caught below, so the caller gets the provider's readiness at that moment
        // instead of an exception.
        if (timeoutMs < -1) throw base::ArgumentOutOfRangeException("The time-out is negative.");
        // Dividing by 1000.0 keeps fractions: 2500 ms become 2.5 s.
        co_await base::WhenAny({wait->decided.GetTask(), base::Delay(timeoutMs / 1000.0, token)});
        if (!provider->IsReady()) LogUndecided(*wait, timeoutMs);
    } catch (const base::OperationCanceledException& error) {
        Log::InfoFormat("[Advertisements] Prepare or timeout was cancelled. {0}", error.what());
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:PrepareOrTimeout] Exception: {0}. StackTrace: ", error.what());
    }
    // Asked afresh, so a provider that got ready just as the time ran out still counts.
    co_return provider->IsReady();
}

base::Task<bool> PrepareOrTimeout(ProviderPtr provider, std::string placement,
                                  base::CancellationToken token) {
    return PrepareOrTimeout(std::move(provider), std::move(placement), ConfigNode().timeoutPrepareAfterMs,
                            std::move(token));
}

base::Task<ProviderPtr> PrepareAsync(ProviderPtr provider, std::string placement,
                                     base::CancellationToken token) {
    // The await binds tighter than the conditional, so its bool picks the result. A null provider
    // gives false and thus null, which spares callers a check.
    co_return co_await PrepareOrTimeout(provider, placement, token) ? provider : nullptr;
}

std::string TimeSinceStartup() {
    return base::Format("(Realtime={0:F2}s)", base::RealClock().Seconds());
}

}  // namespace Quorvel::Advertisements::AdvertisementsExtensions
