#pragma once

#include <cstdint>

#include "base/task.h"
#include "framework/cross_promo/model/ad_unit.h"
#include "framework/cross_promo/model/selector_data.h"

namespace Quorvel::CrossPromo {

class IAdUnitController;
class IMoreGamesController;

/// An ad network's proof that one app promoted another.
class IAdSignature {
public:
    virtual ~IAdSignature() = default;

    virtual std::string Signature() const = 0;
    virtual std::string Nonce() const = 0;
    virtual std::int64_t Timestamp() const = 0;
    virtual std::uint16_t CampaignId() const = 0;
    virtual std::string PromotedAppId() const = 0;
    virtual std::string PromotingAppId() const = 0;
};

/// Supplies the units' queues. The configuration chooses one by its registered name.
class IWaterfallsSource {
public:
    using ControllerLookup = std::function<IAdUnitController*(AdUnit)>;

    virtual ~IWaterfallsSource() = default;

    /// True once an answer has reached the controllers.
    virtual bool IsInitialized() const = 0;
    /// Starts fetching the main queues of all units.
    virtual void Initialize(ControllerLookup getAdController) = 0;
    /// With `cache` the answer is kept on the device, and used when a later fetch yields nothing.
    virtual void PrepareQueueByName(const std::string& queueName, bool cache) = 0;
    virtual void Deinitialize() = 0;

    virtual base::Task<std::shared_ptr<IAdSignature>> GetSkAdNetworkSignatureAsync(
        std::string promotedAppId, AdUnit adUnit, std::uint16_t fidelityType) = 0;
    /// Waits for the queue's answer. `timeout` is in seconds.
    virtual base::Task<std::optional<SelectorData>> GetPatternSelectorDataAsync(
        AdUnit adUnit, std::string queueName, base::CancellationToken token,
        std::optional<double> timeout) = 0;
};

/// A source that can also fill the More Games page.
class IMoreGamesWaterfallSource {
public:
    virtual ~IMoreGamesWaterfallSource() = default;
    virtual void AttachMoreGamesController(IMoreGamesController* controller) = 0;
};

}  // namespace Quorvel::CrossPromo
