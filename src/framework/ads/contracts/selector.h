#pragma once

#include "base/task.h"
#include "framework/ads/contracts/ad_provider.h"

namespace Quorvel::Advertisements {

/// Picks the provider of each prepare attempt of one ad unit.
class ISelector {
public:
    using FactorySignature = std::shared_ptr<ISelector>(const AdUnitType&);

    virtual ~ISelector() = default;

    /// Null when there is none. `immediate` marks the attempt that a show starts; the token is cancelled when
    /// a newer attempt starts. The selector may prepare candidates itself. The caller holds it until the task
    /// ends.
    virtual base::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement,
                                                   bool immediate, base::CancellationToken token) = 0;
    /// Told of every finished show of the unit.
    virtual void OnFinished(const IAdResult&) {}
};

}  // namespace Quorvel::Advertisements
