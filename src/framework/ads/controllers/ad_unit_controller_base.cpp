/*
 * Holds the providers and the selector of one ad unit and runs its prepare attempts. Initialize()
 * makes the providers from the type registry and takes the selector from the service. An attempt
 * cancels the one before it, asks the selector for a provider, listens to that provider and
 * prepares it if needed, and passes the outcome to StateChangedHandler() of the derived class.
 * Attempts can overlap while they wait, so the token has to be checked after an await before
 * shared state is changed.
 */
#include "framework/ads/controllers/ad_unit_controller_base.h"

#include <utility>

#include "base/error.h"
#include "framework/ads/config/advertisements_config_node.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/selectors/prepare_helpers.h"
#include "framework/ads/service/advertisements_service.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/diagnostics/time_tracker.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements {

using AdvertisementsExtensions::ConfigNode;

void AdUnitControllerBase::Initialize() {
    service = Core::GetService<AdvertisementsService>();
    const auto config = ConfigNode().GetConfigForAdUnit(unit);
    prepareOnFinished = config.AutoPrepareOnFinished();
    retryPrepareOnFailed = config.AutoPrepareOnPrepareFailed();
    ProviderList created = GetProviders();
    // The coroutine yields before it does anything, so the providers and the selector set on the
    // next line are in place when its attempt reads them.
    if (config.autoPrepare) DelayedPrepare();
    Initialize(std::move(created), service ? service->GetSelector(unit) : nullptr);
}

void AdUnitControllerBase::Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) {
    providers = std::move(suppliedProviders);
    currentSelector = std::move(selector);
    // A missing selector is just logged here; a later attempt that has providers throws in
    // AskSelector().
    if (!currentSelector)
        Log::ErrorFormat("[Advertisements:{0}:Initialize] Selector returned from service was null.",
                         ClassName());
}

void AdUnitControllerBase::Deinitialize() {
    for (const ProviderPtr& provider : providers) provider->Deinitialize();
    providers.clear();
    StopListening();
    SetCurrentProvider(nullptr);
    prepareOnFinished = false;
    // The source is not renewed here, so WasCancelled() stays true and stops retries, and an
    // attempt still waiting ends at its next token check.
    cancelTokenSource.Cancel();
    // The controller outlives a restart of the framework; what its selector has subscribed to must not.
    currentSelector.reset();
}

ProviderList AdUnitControllerBase::GetProviders() {
    ProviderList created;
    for (const auto& entry : base::Types().Of<IAdProvider>()) {
        // An IAdProvider entry must carry a ProviderInfo as its meta, as RegisterProvider() gives
        // it: any_cast throws on another type, and this line is outside the try.
        const auto& info = std::any_cast<const ProviderInfo&>(entry.meta);
        if (info.resultType != unit.resultType || (info.isDummy && !ConfigNode().useDummyProvidersOnDevice))
            continue;
        try {
            const ProviderPtr provider = entry.create();
            provider->Initialize();
            // Added after Initialize() has returned, so a provider that throws there is left out
            // of the list.
            created.push_back(provider);
        } catch (const std::exception&) {
            // One broken source must not cost the unit its others.
        }
    }
    return created;
}

base::Task<> AdUnitControllerBase::DelayedPrepare() {
    try {
        co_await base::Yield();
        // A prepare requested during the yield takes precedence. This attempt is not stored in
        // prepareTask, so a request that comes later starts its own and cancels this one.
        if (prepareTask.IsCompleted()) co_await PrepareInternal("initialPlacement", false);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:DelayedPrepare] Exception {0}).", base::Describe(error));
    }
}

base::Task<> AdUnitControllerBase::PrepareInternal(std::string placement, bool immediate) {
    if (providers.empty()) {
        LogAttempt("No providers were found.");
        co_return StateChangedHandler(AdState::PrepareFailed);
    }
    const TimeTracker elapsed;
    currentPlacement = placement;
    const base::CancellationToken token = RenewCancellation();
    StopListening();
    // State() is that of the current provider, or Default without one. A retry while the provider
    // is still at PrepareFailed is therefore not idle and does not report Preparing again.
    const bool idle =
        State() == AdState::PreInitialization || State() == AdState::Finished || State() == AdState::Default;
    if (!immediate && idle) StateChangedHandler(AdState::Preparing);

    const ProviderPtr provider = co_await AskSelector(placement, immediate, token);
    // A newer attempt or Deinitialize() may have come during the wait; going on would overwrite
    // the provider that the newer attempt has chosen.
    if (token.IsCancellationRequested()) co_return;
    // Set before the null check, so that a selector that finds nothing also clears the earlier
    // choice and a show then fails for want of a provider.
    SetCurrentProvider(provider);
    if (!provider) {
        LogAttempt(base::Format("Selector {0} returned null after {1}.", SelectorName(), elapsed));
        co_return StateChangedHandler(AdState::PrepareFailed);
    }
    LogAttempt(base::Format("Selector {0} returned {1}, it's state is {2} after {3}.", SelectorName(),
                            provider->ClassName(), provider->State(), elapsed));
    // Subscribed before the preparing starts, so that states reported during it reach the handler.
    // StopListening() ends the subscription.
    provider->StateChanged.Subscribe(&listening, [this](AdState state) { StateChangedHandler(state); });

    if (!provider->IsReady()) {
        co_await PrepareProvider(provider, placement, token);
        // An immediate attempt stops here without a report, because ShowAsync() goes on to the
        // show whether or not the provider got ready.
        if (token.IsCancellationRequested() || immediate) co_return;
        LogAttempt(base::Format("Finished awaiting prepare, state is {0}, isReady={1} after {2}.",
                                provider->State(), provider->IsReady(), elapsed));
    }
    if (!immediate) ReportOutcome(*provider, elapsed);
}

// A selector that throws leaves the choice as it was.
base::Task<ProviderPtr> AdUnitControllerBase::AskSelector(std::string placement, bool immediate,
                                                          base::CancellationToken token) {
    // The local pointer keeps the selector alive until its task ends, even if Deinitialize()
    // resets currentSelector meanwhile.
    const std::shared_ptr<ISelector> selector = currentSelector;
    if (!selector) throw base::InvalidOperationException("The unit has no selector.");
    try {
        co_return co_await selector->SelectProvider(providers, placement, immediate, token);
    } catch (const std::exception& error) {
        Log::ErrorFormat("[Advertisements:{0}] SelectProvider on {1} threw an exception {2}", ClassName(),
                         SelectorName(), base::Describe(error));
    }
    co_return currentProvider;
}

base::Task<> AdUnitControllerBase::PrepareProvider(ProviderPtr provider, std::string placement,
                                                   base::CancellationToken token) {
    LogAttempt("Provider was not ready, trying to prepare async from Controller.");
    try {
        // An exception does not end the attempt: PrepareInternal() goes on and judges the provider
        // by IsReady().
        co_await AdvertisementsExtensions::PrepareOrTimeout(provider, placement, token);
    } catch (const std::exception& error) {
        Log::ErrorFormat(
            "[Advertisements:{0}:PrepareInternal] Provider {1} threw an exception on prepare {2}. Stack:",
            ClassName(), provider->ClassName(), error.what());
    }
}

// Readiness decides, not the state. A provider still at Preparing after the wait gets its
// PrepareFailed from here, which answers the callbacks with false and may start a retry.
void AdUnitControllerBase::ReportOutcome(const IAdProvider& provider, const TimeTracker& elapsed) {
    if (provider.IsReady()) return StateChangedHandler(AdState::Ready);
    Log::InfoFormat("[Advertisements:{0}:PrepareInternal Provider {1} failed to get ready after {2}.",
                    ClassName(), provider.ClassName(), elapsed);
    // Otherwise the provider has told of its failure itself.
    if (provider.State() != AdState::PrepareFailed) StateChangedHandler(AdState::PrepareFailed);
}

void AdUnitControllerBase::LogAttempt(const std::string& text) const {
    Log::InfoFormat("[Advertisements:{0}:PrepareInternal] {1}", ClassName(), text);
}

base::CancellationToken AdUnitControllerBase::RenewCancellation() {
    // The new source is in place before the old one is cancelled, so code that runs on the
    // cancellation already sees a live source.
    const base::CancellationSource replaced = std::exchange(cancelTokenSource, {});
    replaced.Cancel();
    return cancelTokenSource.Token();
}

void AdUnitControllerBase::SetCurrentProvider(ProviderPtr provider) {
    if (ConfigNode().debugProviderStateChanges && provider != currentProvider) {
        Log::InfoFormat(
            "[{0}] Changing current provider to {1}", ClassName(),
            provider ? base::Format("{0} isReady={1}", provider->ClassName(), provider->IsReady()) : "null");
    }
    currentProvider = std::move(provider);
}

std::string AdUnitControllerBase::SelectorName() const {
    const ISelector* selector = currentSelector.get();
    return selector ? base::ShortTypeName(typeid(*selector)) : "null";
}

// The callbacks are taken out first, so that one added from inside waits for the next answer.
void AdUnitControllerBase::SendPrepareCallback(bool ready) {
    for (const auto& callback : std::exchange(prepareResultCallbacks, {})) callback(ready);
    AvailabilityChanged.Raise(ready);
}

void AdUnitControllerBase::SendResultCallback(const IAdResult& result) {
    // The list is emptied before the first call, so a ShowThen() from inside a callback queues for
    // the next show and does not change the vector being walked.
    for (const auto& callback : std::exchange(finishedCallbacks, {})) callback(result);
}

}  // namespace Quorvel::Advertisements
