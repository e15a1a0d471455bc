/*
 * Decides which selector and preparation settings each ad unit gets. `InitializeTypes` runs once
 * after the node is read: it renews the selector names and then adds entries for units that have
 * none. The lookups afterwards search `adUnitConfigs` by the simple name of the unit's result
 * type, and `ConfigNode` hands out the one node that they share.
 */
#include "framework/ads/config/advertisements_config_node.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "framework/ads/contracts/registration.h"
#include "framework/ads/contracts/selector.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::Advertisements {
namespace Configuration {
namespace {

/// The registered selector of that name, or of that former name.
const base::TypeEntry<ISelector>* FindType(std::string_view name) {
    return base::Types().Find<ISelector>(name);
}

// The struct's own default, `PatternSelector`, stays only if it is registered and the unit is not
// one of the two result types named below; otherwise the entry gets `FirstReadySelector`.
AdvertisementsAdUnitConfiguration DefaultEntry(const AdUnitType& unit) {
    AdvertisementsAdUnitConfiguration entry{unit.unitName, unit.ResultName()};
    const bool isPageOrSquare =
        entry.adUnitResultType == "IMoreGamesAdResult" || entry.adUnitResultType == "IEmbeddedSquareAdResult";
    if (isPageOrSquare || !FindType(entry.selectorType))
        entry.selectorType = AdvertisementsConfigNode::FallbackSelector;
    return entry;
}

}  // namespace

void AdvertisementsConfigNode::InitializeTypes() {
    // The flag is set before the work, so later calls change nothing, and a unit absent from
    // `GetAdResultTypes()` at the first run gets no entry afterwards.
    if (std::exchange(initializeTypesRun, true)) return;
    for (AdvertisementsAdUnitConfiguration& entry : adUnitConfigs) {
        // For example, "Quorvel.Advertisements.CrossPromoFirst`1" becomes
        // "Quorvel.Advertisements.Selectors.CrossPromoFirstSelector`1". An unknown name stays as
        // it is until `GetSelectorTypeForAdUnit` replaces it in its answer.
        if (const auto* selector = FindType(entry.selectorType)) entry.selectorType = selector->name;
    }
    for (const AdUnitType& unit : GetAdResultTypes()) {
        if (!FindEntry(unit)) adUnitConfigs.push_back(DefaultEntry(unit));
    }
}

AdvertisementsAdUnitConfiguration AdvertisementsConfigNode::GetConfigForAdUnit(const AdUnitType& unit) const {
    if (const auto* entry = FindEntry(unit)) return *entry;
    Log::InfoFormat("[AdvertisementsConfigNode] No config found for {0}, default will be used.",
                    unit.ResultName());
    // These are the struct's plain defaults, not those of `DefaultEntry`: both unit names are
    // empty and the selector is not checked against the registry.
    return {};
}

std::string AdvertisementsConfigNode::GetSelectorTypeForAdUnit(const AdUnitType& unit) const {
    // A missing entry and an empty selector both throw, with different wording; a name that is set
    // but not registered is only logged.
    const auto* entry = FindEntry(unit);
    if (!entry || entry->selectorType.empty()) {
        throw base::Error(base::Format("No {0} for type {1} in {2}",
                                       entry ? "selector type set" : "config found",
                                       base::TypeName(unit.resultType), Key));
    }
    if (FindType(entry->selectorType)) return entry->selectorType;
    Log::ErrorFormat(
        "[Advertisements:GetSelectorTypeForAdUnit] Could not find selector type {0}, returning default {1}",
        entry->selectorType, FallbackSelector);
    return FallbackSelector;
}

// The pointer leads into `adUnitConfigs`, so it holds only until that vector grows or is replaced.
// With duplicate entries the first one wins.
const AdvertisementsAdUnitConfiguration* AdvertisementsConfigNode::FindEntry(const AdUnitType& unit) const {
    const auto found = std::ranges::find(adUnitConfigs, unit.ResultName(),
                                         &AdvertisementsAdUnitConfiguration::adUnitResultType);
    return found == adUnitConfigs.end() ? nullptr : &*found;
}

}  // namespace Configuration

Configuration::AdvertisementsConfigNode& AdvertisementsExtensions::ConfigNode() {
    auto& node = base::Static<std::shared_ptr<Configuration::AdvertisementsConfigNode>>();
    // The first call fetches the node, so the configuration has to be available by then.
    if (!node) node = Core::Config().GetConfigNode<Configuration::AdvertisementsConfigNode>();
    return *node;
}

}  // namespace Quorvel::Advertisements
