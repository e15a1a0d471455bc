/*
 * Answers requests for ads, clicks, impressions and selector data once the service is set up. Ad
 * requests pick a placement and go to the unit's controller, while clicks and impressions are
 * offered to the targets in priority order until one accepts. The two runners are coroutines that
 * own copies of everything they use, because they can outlast the call that started them.
 */
#include "base/log.h"
#include "framework/cross_promo/contracts/controllers.h"
#include "framework/cross_promo/contracts/sources.h"
#include "framework/cross_promo/contracts/targets.h"
#include "framework/cross_promo/cross_promo_config_node.h"
#include "framework/cross_promo/cross_promo_service.h"
#include "framework/cross_promo/model/ad_data.h"
#include "framework/cross_promo/networking/network_handler.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {
namespace {

template <class Target>
using Attempt = std::function<base::Task<bool>(Target&)>;

/// A target that fails leaves the click to the next.
base::Task<bool> RunClick(std::vector<std::shared_ptr<IClickTarget>> targets, Attempt<IClickTarget> click) {
    // The list is a copy, so it stays whole and its targets stay alive even if Deinitialize
    // empties the service's own list during a wait.
    for (const auto& target : targets) {
        try {
            if (co_await click(*target)) co_return true;
        } catch (const std::exception& error) {
            Log::WarningFormat("[CP] Click aborted with error: {0}", base::Describe(error));
        }
    }
    // Reached when every target declined or failed, and also when there are none.
    co_return false;
}

/// A target that fails ends the impression, since it may have been counted already.
base::Task<> RunImpression(std::vector<std::shared_ptr<IImpressionTarget>> targets, const char* logPrefix,
                           Attempt<IImpressionTarget> impress) {
    try {
        for (const auto& target : targets) {
            // An answer of false moves on to the next target. If the first answers false and the
            // second true, a third is not asked.
            if (co_await impress(*target)) break;
        }
    } catch (const std::exception& error) {
        // The callers drop the returned task, so an error has to be logged here or nobody would
        // see it.
        Log::WarningFormat("{0} Error when processing impression: {1}.", logPrefix, base::Describe(error));
    }
}

}  // namespace

IAdUnitController& CrossPromoService::GetAdUnitController(AdUnit adUnit) const {
    const auto found = controllers.find(adUnit);
    if (found == controllers.end()) throw base::ArgumentOutOfRangeException("adUnit");
    return *found->second;
}

// The pointer leads into the configuration node, which Deinitialize lets go, so it should be used
// at once and not stored.
const AdUnitConfiguration* CrossPromoService::GetAdUnitConfiguration(AdUnit adUnit) const {
    return configNode ? &configNode->ForUnit(adUnit) : nullptr;
}

std::string CrossPromoService::DefaultPlacement(AdUnit adUnit) const {
    const AdUnitConfiguration* unit = GetAdUnitConfiguration(adUnit);
    // The empty name stands for a service without configuration, and IsAdAvailable turns it into
    // false.
    return unit ? unit->defaultPlacementIdentifier : "";
}

bool CrossPromoService::IsAppOffline() {
    return NetworkHandler::Offline();
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit) const {
    return IsAdAvailable(adUnit, DefaultPlacement(adUnit));
}

bool CrossPromoService::IsAdAvailable(AdUnit adUnit, const std::string& placement) const {
    if (placement.empty()) return false;
    // Offline, the requested placement is replaced altogether: a question about "bonus" becomes
    // one about "offline". The empty check above still comes first.
    return GetAdUnitController(adUnit).IsAdAvailableForPlacement(
        IsAppOffline() ? CrossPromoConfigNode::OfflineQueueName : placement);
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit) const {
    return configNode ? GetAd(adUnit, DefaultPlacement(adUnit)) : nullptr;
}

std::shared_ptr<IAd> CrossPromoService::GetAd(AdUnit adUnit, const std::string& placement) const {
    // This asks about the device's network, whereas IsAdAvailable goes by the last request. The
    // two can disagree for a while, so a caller has to check for null even after a positive
    // answer.
    return GetAdUnitController(adUnit).GetAdForPlacement(
        NetworkHandler::IsNetworkNotReachable() ? CrossPromoConfigNode::OfflineQueueName : placement);
}

bool CrossPromoService::IsFullscreenAdCurrentlyDisplayed() const {
    return std::ranges::any_of(controllers, [](const auto& unit) {
        // Only some controllers implement the fullscreen interface; the cast gives null for the
        // others, and they are skipped.
        const auto* fullscreen = dynamic_cast<const IFullscreenAdController*>(unit.second.get());
        return fullscreen && fullscreen->IsCurrentlyDisplayingFullscreenAd();
    });
}

bool CrossPromoService::CanShowAd(const AdFilterArgs& args) const {
    return !adFilter || adFilter->IsTargetAppNotInstalled(args);
}

bool CrossPromoService::CanShowAd(const AdData& adData) const {
    // The flag skips the filter entirely. Otherwise ForApp puts the one internal identifier into
    // both id fields.
    return adData.ignoreWhitelist || CanShowAd(AdFilterArgs::ForApp(adData.internalIdentifier, adData.name));
}

base::Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, IAdInfo info) const {
    // Everything is captured by value, since a later target may be tried long after this call has
    // returned.
    return RunClick(clickTargets, [=](IClickTarget& target) { return target.ExecuteClick(adUnit, info); });
}

base::Task<bool> CrossPromoService::ExecuteClickAsync(AdUnit adUnit, IAdInfo info, std::string appId,
                                                      const Urls& eventEndpoints) const {
    // Done before the coroutine starts, while the caller's reference is certainly valid, and once
    // for all targets instead of once per attempt.
    const Urls finished = info.ProcessUrls(eventEndpoints);
    return RunClick(clickTargets,
                    [=](IClickTarget& target) { return target.ExecuteClick(adUnit, info, appId, finished); });
}

void CrossPromoService::ExecuteImpression(AdUnit adUnit, IAdInfo info, bool doAdvanceQueue) const {
    // A misused queue is reported, and must not keep the ad from announcing that it is shown.
    if (doAdvanceQueue)
        base::Guarded([&] { GetAdUnitController(adUnit).AdvanceQueue(info.placementIdentifier); });
    // The task is not awaited, so the caller learns nothing of the outcome and is not held up by
    // the network.
    RunImpression(impressionTargets, "[cp]",
                  [=](IImpressionTarget& target) { return target.ExecuteImpression(adUnit, info); });
}

void CrossPromoService::ExecuteImpression(IAdInfo info, Urls impressionEndpoints, bool processUrls) const {
    RunImpression(impressionTargets, "[CP]", [=](IImpressionTarget& target) {
        return target.ExecuteImpression(info, impressionEndpoints, processUrls);
    });
}

base::Task<std::optional<SelectorData>> CrossPromoService::GetPatternSelectorDataAsync(
    AdUnit adUnit, base::CancellationToken token, std::optional<double> timeout) const {
    return GetPatternSelectorDataAsync(adUnit, DefaultPlacement(adUnit), std::move(token), timeout);
}

base::Task<std::optional<SelectorData>> CrossPromoService::GetPatternSelectorDataAsync(
    AdUnit adUnit, std::string queueName, base::CancellationToken token,
    std::optional<double> timeout) const {
    // Null until Initialize has created a source, and after a start that could not create one.
    if (!waterfallsSource) {
        Log::Error("[CP] Waterfall source is not initialized.");
        co_return std::nullopt;
    }
    const auto data =
        co_await waterfallsSource->GetPatternSelectorDataAsync(adUnit, queueName, token, timeout);
    // A missing result is only logged; the caller still receives the empty optional and has to
    // handle it.
    if (!data)
        Log::WarningFormat("[CP] Waterfall source returned null selector data for ad unit {0} and queue {1}.",
                           adUnit, queueName);
    co_return data;
}

}  // namespace Quorvel::CrossPromo
