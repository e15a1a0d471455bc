/*
 * Stands in for an ad SDK: Prepare answers at once according to the chosen Answer, while Show
 * hands control to a replaceable callback. The test moves the show on through Fill and Finish, and
 * each step reaches the controller as a state change.
 */
#pragma once

#include "framework/ads/contracts/ad_provider.h"

namespace tests {

using namespace Quorvel::Advertisements;

/// A source of interstitials that does what the test tells it.
class ScriptedProvider : public StateEventBase,
                         public IAdUnitProvider<IInterstitialAdResult>,
                         public IPlacementCap {
public:
    enum class Answer { Fill, NoFill, Silence };

    void Initialize() override {}
    void Deinitialize() override {}
    bool IsReady() const override { return ready; }
    double ExpectedRevenue() const override { return revenue; }
    bool IsCapped(const std::string&) const override { return capped; }
    std::shared_ptr<IInterstitialAdResult> CurrentResult() override { return result; }

    void Prepare(const std::string&) override {
        ++prepares;
        SetState(AdState::Preparing);
        // Silence matches neither line, so the state stays Preparing until the test calls Fill or
        // the controller gives up.
        if (answer == Answer::Fill) Fill();
        if (answer == Answer::NoFill) SetState(AdState::PrepareFailed);
    }

    void Show(const std::string& placement) override {
        // The fill is used up and a new result made before onShow runs, so whatever it triggers
        // sees this show's values.
        ready = false;
        result = std::make_shared<InterstitialAdResult>(placement);
        onShow();
    }

    void Fill() {
        // Set before the state change, so a listener that asks IsReady gets true.
        ready = true;
        SetState(AdState::Ready);
    }

    void Finish() {
        result->WasSuccess = true;
        SetState(AdState::Finished);
    }

    Answer answer = Answer::Fill;
    std::function<void()> onShow = [this] { SetState(AdState::Showing); };
    bool ready = false;
    bool capped = false;
    double revenue = 0;
    int prepares = 0;
    std::shared_ptr<InterstitialAdResult> result = std::make_shared<InterstitialAdResult>("");
};

class ScriptedCrossPromo final : public ScriptedProvider, public ICrossPromoProvider {
public:
    void AddTrackingParameter(const std::string& key, const std::string& value) override {
        tag = key + "=" + value;
    }
    bool IsOfflineFill() const override { return false; }

    std::string tag;
};

}  // namespace tests
