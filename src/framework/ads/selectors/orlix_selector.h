#pragma once

#include "framework/ads/contracts/selector.h"
#include "framework/ads/selectors/orlix_selector_config.h"

namespace Quorvel::Advertisements::Selectors {

/// Chooses between a unit's mediation and its cross-promotion by the unit's policy, which remote keys may
/// change, and tags a cross-promotion with the reason why it was used. Its counts start at zero in every run.
class OrlixSelector final : public ISelector {
public:
    explicit OrlixSelector(const AdUnitType& unit);

    base::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                           base::CancellationToken token) override;
    void OnFinished(const IAdResult& result) override;

private:
    class Selection;

    AdUnitType unit;
    std::string logPreamble;
    std::shared_ptr<OrlixSelectorConfigNode> configNode;
    OrlixSelectorConfigNode::Policy adUnitConfig;
    OrlixFirebaseConfigurationImporter importer;

    int nonCrossPromoAdCounter = 0;  ///< Since the last cross-promotion.
    int crossPromoAdCounter = 0;
    bool firstNonCpFired = false;
};

}  // namespace Quorvel::Advertisements::Selectors
