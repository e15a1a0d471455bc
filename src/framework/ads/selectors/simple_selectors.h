#pragma once

#include "framework/ads/contracts/selector.h"

namespace Quorvel::Advertisements::Selectors {

/// Takes the first provider that is ready, or else prepares all and takes the first that gets ready.
class FirstReadySelector : public ISelector {
public:
    explicit FirstReadySelector(const AdUnitType&) {}

    base::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                           base::CancellationToken token) override;
};

/// Gives cross-promotion the first chance.
class CrossPromoFirstSelector final : public FirstReadySelector {
public:
    using FirstReadySelector::FirstReadySelector;

    base::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                           base::CancellationToken token) override;
};

/// Gives mediation the first chance and cross-promotion the second.
class CrossPromoLastSelector final : public FirstReadySelector {
public:
    using FirstReadySelector::FirstReadySelector;

    base::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                           base::CancellationToken token) override;
};

/// Null when none matches.
ProviderPtr FirstProvider(const ProviderList& providers,
                          const std::function<bool(const IAdProvider&)>& matches);

}  // namespace Quorvel::Advertisements::Selectors
