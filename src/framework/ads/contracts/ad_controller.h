#pragma once

#include <functional>

#include "framework/ads/contracts/ad_provider.h"

namespace Quorvel::Advertisements {

class ISelector;

inline constexpr const char* DefaultPlacement = "default";

/// An ad unit, whatever its result type. Requests return at once. A controller lives until the runtime ends.
class IAdUnitControllerBase : public virtual IAdState {
public:
    using PrepareCallback = std::function<void(bool ready)>;

    base::Event<> Ready;  ///< Held back while a show runs.
    base::Event<> PrepareFailed;
    base::Event<> WillShow;
    base::Event<> Showing;
    base::Event<> ShowFailed;
    base::Event<> Clicked;
    base::Event<bool> AvailabilityChanged;

    virtual bool IsReady() const = 0;
    virtual bool IsShowing() const = 0;
    /// Null before the first selection and after each show.
    virtual ProviderPtr CurrentProvider() const = 0;
    virtual const ProviderList& Providers() const = 0;

    /// Creates the unit's providers and takes its configured selector.
    virtual void Initialize() = 0;
    virtual void Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) = 0;
    virtual void Deinitialize() = 0;

    virtual void Prepare(std::string placement) = 0;
    void Prepare() { Prepare(DefaultPlacement); }
    /// The callback is answered once, by the next `Ready` or `PrepareFailed`, or at once when the unit is
    /// ready.
    virtual void PrepareThen(PrepareCallback callback, std::string placement) = 0;
    void Prepare(PrepareCallback callback, std::string placement = DefaultPlacement) {
        PrepareThen(std::move(callback), std::move(placement));
    }

    virtual void Show(std::string placement) = 0;
    /// The callback gets the result of the next show that finishes.
    virtual void ShowThen(std::function<void(const IAdResult&)> callback, std::string placement) = 0;
};

template <class T>
class IAdUnitController : public virtual IAdUnitControllerBase {
public:
    using ResultType = T;

    /// At the end of every show, successful or not.
    base::Event<const T&> Finished;

    using IAdUnitControllerBase::Show;
    void Show() { Show(DefaultPlacement); }
    void Show(std::function<void(const T&)> callback, std::string placement = DefaultPlacement) {
        ShowThen(
            [callback](const IAdResult& result) {
                if (callback) callback(static_cast<const T&>(result));
            },
            std::move(placement));
    }
};

using IInterstitialController = IAdUnitController<IInterstitialAdResult>;
using IRewardedController = IAdUnitController<IRewardedAdResult>;

class IBannerController : public IAdUnitController<IBannerAdResult> {
public:
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

namespace Events {

struct IAdEvent {};
struct FullscreenAdShownEvent : IAdEvent {};
struct FullscreenAdHiddenEvent : IAdEvent {};

/// A controller gets an event by implementing this.
template <class Event>
class IAdEventHandler {
public:
    virtual ~IAdEventHandler() = default;
    virtual void OnAdEvent(const Event& adEvent) = 0;
};

}  // namespace Events
}  // namespace Quorvel::Advertisements
