#pragma once

#include <memory>
#include <vector>

#include "base/enum.h"
#include "base/event.h"
#include "framework/ads/contracts/ad_result.h"

namespace Quorvel::Advertisements {

/// `Default` is a controller's own state while it has no provider.
BOOST_DEFINE_ENUM_CLASS(AdState, PreInitialization, Preparing, PrepareFailed, Ready, WillShow, Showing,
                        ShowFailed, Clicked, Hidden, Finished, Default)

/// What providers and controllers have in common. Derive from it virtually.
class IAdState : public virtual base::Lifetime {
public:
    virtual ~IAdState() = default;

    virtual AdState State() const = 0;
    /// Any state may follow any other, and a repeated state is told again.
    base::Event<AdState> StateChanged;

    /// The object's simple class name, for log lines.
    std::string ClassName() const;
};

/// The base of a provider: it keeps the state and tells of it.
class StateEventBase : public virtual IAdState {
public:
    AdState State() const override { return state; }

    /// An `InvalidOperationException` from a listener is logged; any other error reaches the caller.
    void SetState(AdState newState);
    void SetStateWithoutNotify(AdState newState);

private:
    AdState state = AdState::PreInitialization;
};

/// One source of ads for one unit, whatever its result type. It reports progress only through its states:
/// `Ready` or `PrepareFailed` after a prepare, and `Finished` or `ShowFailed` at the end of every show.
class IAdProvider : public virtual IAdState {
public:
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void Prepare(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;
    virtual bool IsReady() const = 0;
    /// Of one impression of the loaded ad.
    virtual double ExpectedRevenue() const = 0;
    virtual std::shared_ptr<IAdResult> UntypedResult() = 0;
    virtual std::type_index UnitResultType() const = 0;

    bool IsCrossPromo() const;
};

using ProviderPtr = std::shared_ptr<IAdProvider>;
using ProviderList = std::vector<ProviderPtr>;

template <class T>
class IAdUnitProvider : public IAdProvider {
public:
    using ResultType = T;

    /// Of the running or the last show; never null. Each show starts a fresh one.
    virtual std::shared_ptr<T> CurrentResult() = 0;
    std::shared_ptr<IAdResult> UntypedResult() final { return CurrentResult(); }
    std::type_index UnitResultType() const final { return typeid(T); }
};

/// What a provider may be or do besides.
class ICrossPromoProvider {
public:
    virtual ~ICrossPromoProvider() = default;
    virtual void AddTrackingParameter(const std::string& key, const std::string& value) = 0;
    virtual bool IsOfflineFill() const = 0;
};

class IBiddingProvider {
public:
    virtual ~IBiddingProvider() = default;
    virtual void SetBidFloor(double bidFloor, const std::string& bidCurrency) = 0;
};

class IPlacementCap {
public:
    virtual ~IPlacementCap() = default;
    virtual bool IsCapped(const std::string& placement) const = 0;
};

class IHideableAdProvider {
public:
    virtual ~IHideableAdProvider() = default;
    virtual void Hide() = 0;
};

class IDestroyableAdProvider {
public:
    virtual ~IDestroyableAdProvider() = default;
    virtual void Destroy() = 0;
};

/// Marks a test provider, which is made only when the configuration allows it.
class IDummyProvider {};

}  // namespace Quorvel::Advertisements
