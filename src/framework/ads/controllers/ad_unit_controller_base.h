#pragma once

#include "framework/ads/contracts/ad_controller.h"
#include "framework/ads/contracts/selector.h"

namespace Quorvel {
class TimeTracker;
}

namespace Quorvel::Advertisements {

class AdvertisementsService;

/// The part of a controller that holds the providers and the selector, and runs one prepare attempt.
class AdUnitControllerBase : public virtual IAdUnitControllerBase {
public:
    AdState State() const final { return currentProvider ? currentProvider->State() : AdState::Default; }
    ProviderPtr CurrentProvider() const final { return currentProvider; }
    const ProviderList& Providers() const final { return providers; }

    void Initialize() final;
    void Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) final;
    /// For good: a controller is not started again.
    void Deinitialize() override;

protected:
    explicit AdUnitControllerBase(AdUnitType unit) : unit(std::move(unit)) {}

    /// A new result of the unit's type for `currentPlacement`.
    virtual std::shared_ptr<IAdResult> GetDefaultResult() const = 0;
    /// Gets the states of the current provider, and those that an attempt reports itself.
    virtual void StateChangedHandler(AdState state) = 0;

    /// Has the selector pick a provider and makes that ready. An `immediate` attempt, which a show starts,
    /// does not report how its provider fared. An attempt that a newer one has replaced ends in silence.
    base::Task<> PrepareInternal(std::string placement, bool immediate);
    bool WasCancelled() const { return cancelTokenSource.IsCancellationRequested(); }

    void SetCurrentProvider(ProviderPtr provider);
    void StopListening() { listening.RenewLifetime(); }
    std::string SelectorName() const;

    void SendPrepareCallback(bool ready);
    void SendResultCallback(const IAdResult& result);

    const AdUnitType unit;
    AdvertisementsService* service = nullptr;  ///< The one that started this controller.
    ProviderList providers;
    ProviderPtr currentProvider;
    std::shared_ptr<ISelector> currentSelector;
    std::string currentPlacement;
    bool prepareOnFinished = false;
    bool retryPrepareOnFailed = false;
    base::Task<> prepareTask;
    std::vector<PrepareCallback> prepareResultCallbacks;
    std::vector<std::function<void(const IAdResult&)>> finishedCallbacks;

private:
    ProviderList GetProviders();
    base::Task<> DelayedPrepare();
    base::Task<ProviderPtr> AskSelector(std::string placement, bool immediate, base::CancellationToken token);
    void ReportOutcome(const IAdProvider& provider, const TimeTracker& elapsed);
    void LogAttempt(const std::string& text) const;
    base::Task<> PrepareProvider(ProviderPtr provider, std::string placement, base::CancellationToken token);
    base::CancellationToken RenewCancellation();

    base::CancellationSource cancelTokenSource;
    base::Lifetime listening;
};

}  // namespace Quorvel::Advertisements
