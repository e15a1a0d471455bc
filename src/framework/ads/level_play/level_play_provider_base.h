/*
 * Carries an ad unit through preparing and showing, leaving the SDK calls of one format to the
 * derived provider. Prepare attaches the event handlers once, waits for the SDK to be initialized
 * and then calls PrepareInternal; Show puts a fresh result in place and calls ShowInternal. From
 * there on the SDK's events drive the state and fill in that result. Initialize must come first,
 * because the handlers read the config node that it fetches.
 */
#pragma once

#include <utility>

#include "framework/ads/contracts/ad_provider.h"
#include "framework/ads/level_play/level_play_config_node.h"
#include "framework/ads/level_play/level_play_utils.h"
#include "framework/foundation/logger/log.h"
#include "sdk/mediation.h"
#include "sdk/plugins.h"

namespace Quorvel::Advertisements::LevelPlay {

/// What the mediation's providers share. Each turns the SDK's events for one format into states and a
/// `Result`.
template <class T, class Result>
class LevelPlayProviderBase : public StateEventBase, public IAdUnitProvider<T> {
public:
    // Creates a result on first use, so callers and event handlers get an object even before the
    // first show.
    std::shared_ptr<T> CurrentResult() final {
        if (!currentResult) currentResult = std::make_shared<Result>(currentPlacement);
        return currentResult;
    }

    double ExpectedRevenue() const final { return expectedRevenue; }
    void Initialize() final { configNode = LevelPlayConfigNode::Get(); }
    void Deinitialize() final { bound.RenewLifetime(); }

    void Prepare(const std::string& placement) final {
        Log::InfoFormat("[{0}]: prepare starting (state {1})", ClassName(), State());
        currentPlacement = placement;
        // Attaching once keeps a repeated prepare from subscribing the handlers again, which would
        // run them twice for one event.
        if (!std::exchange(wereEventsAttached, true)) BindEvents();
        // An ad that is ready needs no new load. The state PreInitialization is excepted, so a
        // first prepare still goes through the initialization below.
        if (this->IsReady() && State() != AdState::PreInitialization) {
            return Log::InfoFormat("[{0}]: Prepare not starting (already in state {1})", ClassName(),
                                   State());
        }
        SetState(AdState::Preparing);
        if (!LevelPlayUtils::IsIronSourceInitialized()) {
            Log::InfoFormat("[{0}]: prepare starting, Initializing IronSource (state {1})", ClassName(),
                            State());
        }
        // The continuation runs at once if the SDK is up, otherwise when it has started. It
        // captures a copy of the placement because the caller's string may be gone by then.
        LevelPlayUtils::EnsureIronSourceIsInitialized(&bound,
                                                      [this, placement] { PrepareInternal(placement); });
    }

    void Show(const std::string& placement) final {
        Log::InfoFormat("[{0}]: Show starting (state {1})", ClassName(), State());
        // Preparing here does not wait for a load to end: ShowInternal follows in the same call
        // and has to cope with an ad that is not there yet.
        if (State() != AdState::Ready) Prepare(placement);
        const std::string chosen = placement.empty() ? currentPlacement : placement;
        // Each show gets its own result, so a click or reward from an earlier show does not carry
        // over. It must be in place before ShowInternal, as SDK events write into it.
        currentResult = std::make_shared<Result>(chosen);
        ShowInternal(chosen);
    }

protected:
    using AdInfo = sdk::IMediation::AdInfo;
    using Error = sdk::IMediation::Error;

    static sdk::IMediation& Sdk() { return sdk::Get<sdk::IMediation>(); }

    /// These subscribe to the SDK's events with `bound` as the owner.
    virtual void BindLoadEvents() = 0;
    virtual void BindShowEvents() = 0;
    virtual void PrepareInternal(const std::string& placement) = 0;
    virtual void ShowInternal(const std::string& placement) = 0;

    // The downcast holds because currentResult is created in this class alone, and as a Result
    // both times.
    Result& Outcome() { return static_cast<Result&>(*CurrentResult()); }

    template <class... Args>
    void LogIronSource(std::string_view pattern, const Args&... args) const {
        Log::Info([&] { return "[" + ClassName() + ":IS] " + base::Format(pattern, args...); });
    }

    /// Notes the revenue of a loaded ad, and with `segment` moves the player into the band of its eCPM.
    void TakeRevenue(const AdInfo& info, bool segment) {
        // Without a revenue figure the last known one stays, and so does the segment.
        if (!info.revenue) return;
        expectedRevenue = *info.revenue;
        if (!segment) return;
        // Revenue is for a single impression and eCPM for a thousand: 0.12 becomes 120, which the
        // default bands place in HigherValuable on both platforms.
        const double ecpm = expectedRevenue * 1000;
        LogIronSource(":: SetDynamicSegment :: eCPM => {0}", ecpm);
        // Null means the eCPM is above the highest threshold; the player then keeps the present
        // segment.
        if (const DynamicSegment* band = configNode->SegmentFor(ecpm)) {
            Sdk().SetSegment(band->segmentName);
            LogIronSource(":: SetDynamicSegment :: set new segment => {0}", band->segmentName);
        }
    }

    std::shared_ptr<LevelPlayConfigNode> configNode;
    std::string currentPlacement;
    base::Lifetime bound;  ///< Ends when the provider is stopped.

private:
    void BindEvents() {
        BindLoadEvents();
        BindShowEvents();
    }

    std::shared_ptr<Result> currentResult;
    double expectedRevenue = 0;
    bool wereEventsAttached = false;
};

}  // namespace Quorvel::Advertisements::LevelPlay
