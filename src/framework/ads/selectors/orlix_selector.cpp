/*
 * Picks which of two ad providers, mediation or cross-promotion, serves the next ad.
 * SelectProvider builds a Selection in its own coroutine frame; that derives a preferred and a
 * fallback provider from the policy and the impression counts, waits for pending remote keys, and
 * then tries both in cycles until one is ready. OnFinished closes the loop by updating the counts
 * that the next selection reads. The policy is a shared object, which the importer may rewrite
 * while a selection is suspended.
 */
#include "framework/ads/selectors/orlix_selector.h"

#include <utility>

#include "base/clock.h"
#include "base/error.h"
#include "framework/ads/selectors/prepare_helpers.h"
#include "framework/ads/selectors/simple_selectors.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements::Selectors {
namespace {

using AdvertisementsExtensions::PrepareAsync;
using Policy = OrlixSelectorAdUnitConfig;

std::string TimeText() {
    return base::Format("Time since startup {0:F3}s", base::RealClock().Seconds());
}

std::string LogPreambleOf(const AdUnitType& unit) {
    const bool isStandard = unit.resultType == typeid(IInterstitialAdResult) ||
                            unit.resultType == typeid(IRewardedAdResult) ||
                            unit.resultType == typeid(IBannerAdResult);
    return isStandard ? "[OrlixSelector:" + unit.unitName + "]" : "[OrlixSelector";
}

// A provider that implements IBiddingProvider is no mediation here, so a list of bidding and
// cross-promotion providers alone leaves nonCrossPromo null and ends in UseTheOnlyCandidate.
bool IsMediation(const IAdProvider& provider) {
    return !provider.IsCrossPromo() && !dynamic_cast<const IBiddingProvider*>(&provider);
}

/// Tells a cross-promotion why it was used; does nothing for another provider.
void Tag(const ProviderPtr& provider, const char* reason) {
    if (auto* crossPromo = dynamic_cast<ICrossPromoProvider*>(provider.get()))
        crossPromo->AddTrackingParameter("af_sub3", reason);
}

}  // namespace

/// One run of the selector. It lives in the frame of `SelectProvider`, which awaits each of its tasks.
class OrlixSelector::Selection {
public:
    Selection(const OrlixSelector& selector, const ProviderList& providers, std::string placement,
              bool immediate, base::CancellationToken token)
        : selector(selector),
          policy(*selector.adUnitConfig),
          placement(std::move(placement)),
          immediate(immediate),
          token(std::move(token)),
          nonCrossPromo(FirstProvider(providers, IsMediation)),
          crossPromo(FirstProvider(providers, &IAdProvider::IsCrossPromo)) {}

    // Goes from the special cases to the general one. The interval is read again after the awaits,
    // because remote keys can change it meanwhile: a policy that was MediationOnly during the
    // first tries may be CrossPromoOnly at the next check.
    base::Task<ProviderPtr> Run() {
        if (!nonCrossPromo || !crossPromo) co_return co_await UseTheOnlyCandidate();
        if (policy.cpAdInterval == Policy::MediationOnly && co_await TryMediationRepeatedly())
            co_return nonCrossPromo;
        if (policy.cpAdInterval == Policy::CrossPromoOnly)
            co_return co_await PrepareAsync(crossPromo, placement, token);

        // Choose comes first, since selected and fallback are null until it has run. Prepare is
        // started before the wait for remote keys, so that loading can go on during it.
        Choose();
        selected->Prepare(placement);
        co_await WaitForRemoteConfig();
        if (policy.cpAdInterval == Policy::MediationOnly) co_return co_await RetryMediationLoop();
        // Only mediation can be below the floor, so fallback is the cross-promotion here. If it
        // does not get ready, the selection goes on with the low-paying mediation.
        if (IsBelowRevenueFloor() && co_await Try(fallback)) {
            Tag(fallback, "ecpm-fill");
            co_return fallback;
        }
        AddCpTrackingParameters();
        if (const ProviderPtr ready = immediate ? ReadyCandidate() : nullptr) co_return ready;
        co_return co_await RunCycles();
    }

private:
    template <class... Args>
    void Say(std::string_view pattern, const Args&... args) const {
        Log::Info([&] { return selector.logPreamble + " " + base::Format(pattern, args...); });
    }

    // Runs before the policy is looked at, so a lone provider is used whatever the interval or the
    // threshold says. When both are missing, both warnings are written and PrepareAsync answers
    // the null provider with null.
    base::Task<ProviderPtr> UseTheOnlyCandidate() const {
        const char* pattern = "{0} No {1} provider found for result {2}";
        if (!nonCrossPromo)
            Log::WarningFormat(pattern, selector.logPreamble, "mediation", selector.unit.ResultName());
        if (!crossPromo)
            Log::WarningFormat(pattern, selector.logPreamble, "cross promo", selector.unit.ResultName());
        return PrepareAsync(nonCrossPromo ? nonCrossPromo : crossPromo, placement, token);
    }

    base::Task<bool> TryMediationRepeatedly() const {
        for (int i = 0; i < policy.retryCount; ++i) {
            if (co_await Try(nonCrossPromo)) co_return true;
        }
        Say("Cross-Promo interval is set to -1, but we failed to prepare non-crosspromo after {0} retries. ",
            policy.retryCount);
        co_return false;
    }

    // With an interval of 3, the count of mediation impressions since the last cross-promotion
    // gives 0 + 1, then 1 + 1, both below 3, and then 2 + 1, which reaches it: two mediation ads,
    // then a cross-promotion.
    void Choose() {
        crossPromoMaxImpressionsNotReached =
            policy.crossPromoMaxNumber < 1 || selector.crossPromoAdCounter < policy.crossPromoMaxNumber;
        crossPromoNoFillOnly = policy.cpAdInterval == Policy::NoFillOnly;
        // MediationOnly (-1) and NoFillOnly (0) must be ruled out by name, since the count plus
        // one is at least 1 and would pass the comparison with either.
        const bool isItsTurn = !crossPromoNoFillOnly && policy.cpAdInterval != Policy::MediationOnly &&
                               selector.nonCrossPromoAdCounter + 1 >= policy.cpAdInterval;
        selected = isItsTurn && crossPromoMaxImpressionsNotReached ? crossPromo : nonCrossPromo;
        fallback = selected == crossPromo ? nonCrossPromo : crossPromo;
    }

    // Polls the importer and yields between looks. The limit starts afresh for each selection: the
    // default of 10'000 ms ends the wait 10 s from now, and the policy is then used as it stands.
    base::Task<> WaitForRemoteConfig() const {
        const double end =
            base::RealClock().Seconds() + selector.configNode->firebaseConfigWaitTimeoutMs / 1000.0;
        while (!token.IsCancellationRequested() && selector.importer.IsWaitingForFirebaseConfig() &&
               base::RealClock().Seconds() < end) {
            co_await base::Yield();
        }
    }

    // Unlike RunCycles, this never turns to the fallback, and it returns selected even when the
    // tries have failed. A result that is not null is therefore no proof of a ready provider; null
    // means cancellation.
    base::Task<ProviderPtr> RetryMediationLoop() const {
        Say("CrossPromo is disabled {0}", TimeText());
        for (int cycle = 0; cycle < policy.retryCount; ++cycle) {
            if (!BeginCycle(cycle, "(CrossPromo is disabled)  ")) co_return nullptr;
            if (co_await Try(selected)) co_return selected;
        }
        Say("(CrossPromo is disabled) Prepare has failed, but we still return mediation, as Cross-Promo is "
            "disbled {0}",
            TimeText());
        co_return selected;
    }

    // The expected revenue is scaled to a thousand impressions: 0.002 gives 2, which is below a
    // threshold of 5. With the default threshold of 0, a revenue of zero or more is never below
    // it.
    bool IsBelowRevenueFloor() const {
        const double ecpm = selected->ExpectedRevenue() * 1000;
        if (policy.revenueThreshold > 0) {
            Say("Ad expected revenue (cpm) is {0}, compared to set revenue threshold {1}.", ecpm,
                policy.revenueThreshold);
        }
        if (selected != nonCrossPromo || ecpm >= policy.revenueThreshold) return false;
        Say("Ad expected revenue (cpm) is below revenue threshold for {0}, it will now fallback to another "
            "provider.",
            selected->ClassName());
        return true;
    }

    // The tag is set even when mediation is selected, because RunCycles may still end with the
    // cross-promotion as fallback. The reason no-fill needs both an earlier mediation impression
    // and the NoFillOnly policy.
    void AddCpTrackingParameters() const {
        if (!selector.firstNonCpFired && selected == crossPromo) return Tag(crossPromo, "pre-fill");
        Tag(crossPromo, selector.firstNonCpFired && crossPromoNoFillOnly ? "no-fill" : "internal-fill");
    }

    ProviderPtr ReadyCandidate() const {
        if (selected->IsReady()) return selected;
        if (fallback->IsReady()) {
            Say("Immediate call is true, and fallback provider is ready, returning fallback provider: {0}",
                TimeText());
            return fallback;
        }
        Say("Immediate call is true, but fallback provider is not ready, proceeding with normal procedure: "
            "{0}",
            TimeText());
        return nullptr;
    }

    // With the defaults, a cycle takes up to about 15 s for selected, 15 s for fallback and 0.1 s
    // of pause, so three cycles end after about 90.3 s at the latest. A retryCount of 0 gives null
    // without a try.
    base::Task<ProviderPtr> RunCycles() const {
        for (int cycle = 0; cycle < policy.retryCount; ++cycle) {
            if (!BeginCycle(cycle, "")) co_return nullptr;
            // A capped provider gives way only if the fallback gets ready; otherwise it is
            // returned despite its cap.
            if (co_await Try(selected)) co_return IsCapped() && co_await Try(fallback) ? fallback : selected;
            Say("Selected provider was not ready, {0}, trying fallback provider", TimeText());
            if (co_await TryFallback()) co_return fallback;
            co_await base::Delay(std::max(selector.configNode->waitBeforeRetry, 0) / 1000.0, token);
        }
        Say("Selector failed to find a provider after {0} retries, {1}", policy.retryCount, TimeText());
        co_return nullptr;
    }

    /// False when the selection is cancelled.
    bool BeginCycle(int cycle, std::string_view note) const {
        if (token.IsCancellationRequested()) {
            Say("Cancellation requested, returning null {0}", TimeText());
            return false;
        }
        Say("{0}starting cycle {1} of {2} preferred provider is {3} {4} immediate={5}", note, cycle + 1,
            policy.retryCount, selected->ClassName(), TimeText(), immediate);
        return true;
    }

    bool IsCapped() const {
        const auto* cap = dynamic_cast<const IPlacementCap*>(selected.get());
        if (!cap || !cap->IsCapped(placement)) return false;
        Say("Mediation cap reached for {0}, trying callback", selected->ClassName());
        return true;
    }

    // The impression limit, as Choose saw it, bars only a cross-promotion from stepping in;
    // mediation as fallback is tried whatever the count.
    base::Task<bool> TryFallback() const {
        if (!crossPromoMaxImpressionsNotReached && fallback != nonCrossPromo) co_return false;
        Say("conditions crossPromoMaxImpressionsNotReached={0} crossPromoPossibleFirst={1} "
            "firstNonCpFired={2} fallbackProvider == nonCrossPromo {3}",
            crossPromoMaxImpressionsNotReached, Policy::CrossPromoPossibleFirst, selector.firstNonCpFired,
            fallback == nonCrossPromo);
        if (!co_await Try(fallback)) co_return false;
        Say("Selector returns fallback provider {0}, fallback provider ready: {1}.", TimeText(),
            fallback->IsReady());
        co_return true;
    }

    /// Whether the provider gets ready within the policy's time-out.
    base::Task<bool> Try(ProviderPtr provider) const {
        if (token.IsCancellationRequested()) {
            Say("Cancellation requested");
            co_return false;
        }
        try {
            // Awaited inside the try, so that an exception from the prepare counts as a failed try
            // and the cycle can go on to the other provider.
            co_return co_await PrepareOrTimeout(provider);
        } catch (const std::exception& error) {
            Log::ErrorFormat("{0} Exception in PrepareOrTimeout: {1}. {2}, StackTrace: ",
                             selector.logPreamble, error.what(), TimeText());
        }
        co_return false;
    }

    /// A prepare that runs out of the time-out goes on by itself. A time-out of -1 is no limit.
    base::Task<bool> PrepareOrTimeout(ProviderPtr provider) const {
        if (policy.mediationTimeout < -1)
            throw base::ArgumentOutOfRangeException("The time-out is negative.");
        const base::Task<> timeout = base::Delay(policy.mediationTimeout / 1000.0, token);
        const auto prepare = PrepareAsync(provider, placement, token);
        co_await base::WhenAny({prepare, timeout});
        // PrepareAsync has a configured time-out of its own and completes with null when that ends
        // first. Completion alone thus proves nothing, and the provider is asked.
        if (prepare.IsCompletedSuccessfully()) co_return provider->IsReady();
        if (prepare.IsFaulted()) {
            Say("Provider prepare task faulted: {0} stack: ", base::Describe(prepare.Exception()));
        } else {
            Say("PrepareOrTimeout: Timeout occured after {0} ms for {1} isReady={2}, provider task Running ",
                policy.mediationTimeout, provider->ClassName(), provider->IsReady());
        }
        co_return false;
    }

    // These two are references: the selector must outlive the selection, and values that the
    // importer writes into the policy during an await are seen by the running selection.
    const OrlixSelector& selector;
    const Policy& policy;
    const std::string placement;
    const bool immediate;
    const base::CancellationToken token;
    const ProviderPtr nonCrossPromo;
    const ProviderPtr crossPromo;

    ProviderPtr selected;
    ProviderPtr fallback;
    // Both flags are set by Choose and then stay as they are, even if remote keys change the
    // policy later in the same selection.
    bool crossPromoMaxImpressionsNotReached = true;
    bool crossPromoNoFillOnly = false;
};

// The import comes before the default policy is made, so a unit without a configured policy gets
// plain defaults that remote keys do not reach. Afterwards adUnitConfig is never null, which the
// Selection constructor relies on when it dereferences it.
OrlixSelector::OrlixSelector(const AdUnitType& unit)
    : unit(unit),
      logPreamble(LogPreambleOf(unit)),
      configNode(Core::Config().GetConfigNode<OrlixSelectorConfigNode>()),
      adUnitConfig(configNode->PolicyOf(unit)),
      importer(unit) {
    if (configNode->importFirebaseConfig) importer.ImportConfig(*configNode);
    if (adUnitConfig) return;
    Log::InfoFormat("[OrlixSelector] No configuration found for {0}, creating default", unit.ResultName());
    adUnitConfig = std::make_shared<Policy>();
}

// The parameters are values because the coroutine can outlast the caller's arguments. An empty
// list, a cancellation and an error in the selection all come out as null.
base::Task<ProviderPtr> OrlixSelector::SelectProvider(ProviderList providers, std::string placement,
                                                      bool immediate, base::CancellationToken token) {
    if (providers.empty()) {
        Log::InfoFormat("{0} No providers found, returning null.", logPreamble);
        co_return nullptr;
    }
    Log::InfoFormat("{0} Selecting from {1} providers, {2}", logPreamble, providers.size(), TimeText());
    try {
        Selection selection(*this, providers, placement, immediate, token);
        co_return co_await selection.Run();
    } catch (const base::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Log::InfoFormat("{0} Threw an exception after {1} {2}", logPreamble, TimeText(),
                        base::Describe(error));
    }
    co_return nullptr;
}

// A result without success changes no count, so a failed cross-promotion keeps its turn. A success
// without a ProviderType counts as mediation.
void OrlixSelector::OnFinished(const IAdResult& result) {
    Log::InfoFormat("{0} Selector got Finished signal, result was success: {1}, {2}", logPreamble,
                    result.WasSuccess, TimeText());
    if (!result.WasSuccess) return;
    if (result.ProviderType && result.ProviderType->isCrossPromo) {
        ++crossPromoAdCounter;
        Log::InfoFormat("{0}  Selector discovered successful Cross-Promo impression (total of {1})",
                        logPreamble, crossPromoAdCounter);
        nonCrossPromoAdCounter = 0;
        return;
    }
    ++nonCrossPromoAdCounter;
    if (!std::exchange(firstNonCpFired, true)) {
        Log::InfoFormat("{0} Selector discovered first successful non-Cross-Promo impression (nr {1})",
                        logPreamble, nonCrossPromoAdCounter);
    }
}

}  // namespace Quorvel::Advertisements::Selectors
