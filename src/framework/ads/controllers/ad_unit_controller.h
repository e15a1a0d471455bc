#pragma once

#include "framework/ads/controllers/ad_unit_controller_base.h"

namespace Quorvel::Advertisements {

/// The part of a controller that takes requests, and turns its provider's states into events, retries and the
/// finish of a show.
class AdUnitStateMachine : public AdUnitControllerBase {
public:
    /// After `Finished`, for those who do not know the result type.
    base::Event<const IAdResult&> AnyFinished;

    bool IsReady() const override;
    bool IsShowing() const final { return isCurrentlyShowing; }
    void Deinitialize() override;

    using IAdUnitControllerBase::Prepare;
    void Prepare(std::string placement) override;
    void PrepareThen(PrepareCallback callback, std::string placement) final;
    void Show(std::string placement) final;
    void ShowThen(std::function<void(const IAdResult&)> callback, std::string placement) final;

protected:
    using AdUnitControllerBase::AdUnitControllerBase;

    /// A fullscreen unit tells the service of its shows, and takes no request from `WillShow` to the finish.
    virtual bool IsFullscreen() const { return false; }
    virtual void ShowInternal(const std::string& placement);
    void StateChangedHandler(AdState state) override;
    /// `result` may be null.
    virtual void HandleFinish(std::shared_ptr<IAdResult> result);
    virtual void HandleShowFailed(const std::string& reason);
    virtual void RaiseFinished(const IAdResult& result) = 0;

    /// `result`, or the default one, marked with the current provider's class.
    std::shared_ptr<IAdResult> Attributed(std::shared_ptr<IAdResult> result) const;
    /// Tells the selector, the listeners and the callbacks, in that order.
    void AnnounceFinish(const IAdResult& result);

    bool isCurrentlyShowing = false;

private:
    static constexpr int FirstRetryDelayMs = 1000;
    static constexpr int LongestRetryDelayMs = 240'000;

    bool IsFullscreenShowUnderWay() const { return IsFullscreen() && showUnderWay; }
    base::Task<> PrepareAndLog(std::string placement);
    base::Task<> ShowAsync(std::string placement);
    void HandlePrepareFailed();
    void HandleReady();
    void DeliverReady();
    base::Task<> RunDelayedExecutions();
    base::Task<> DelayedPrepareCall(std::string placement);

    base::Task<> showTask;
    int retryDelayInterval = FirstRetryDelayMs;
    bool showUnderWay = false;  ///< From `WillShow` to the finish.
    bool readyHeldBack = false;
};

/// The base of the controller of the unit whose result type is `T`.
template <class T, class Interface = IAdUnitController<T>>
class AdUnitController : public AdUnitStateMachine, public Interface {
public:
    using Interface::Show;

protected:
    AdUnitController() : AdUnitStateMachine(AdUnitType::Of<T>()) {}

private:
    void RaiseFinished(const IAdResult& result) final { this->Finished.Raise(static_cast<const T&>(result)); }
};

/// A controller whose ads cover the screen.
template <class T, class Result>
class FullscreenController : public AdUnitController<T> {
    bool IsFullscreen() const final { return true; }
    std::shared_ptr<IAdResult> GetDefaultResult() const final {
        return std::make_shared<Result>(this->currentPlacement);
    }
};

class InterstitialController final
    : public FullscreenController<IInterstitialAdResult, InterstitialAdResult> {};

namespace Rewarded {
class RewardedController final : public FullscreenController<IRewardedAdResult, RewardedAdResult> {};
}  // namespace Rewarded

}  // namespace Quorvel::Advertisements
