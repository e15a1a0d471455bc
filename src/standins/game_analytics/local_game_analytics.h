#pragma once

#include "sdk/game_analytics.h"
#include "standins/call_record.h"

namespace standins {

/// Takes the game's events without sending them anywhere. Those that the real service would drop are not
/// recorded.
class LocalGameAnalytics final : public sdk::IGameAnalytics {
public:
    CallRecord record;

    void Initialize() override {
        initialized = true;
        record.Add("Initialize");
    }

    void SetEventSubmission(bool enabled) override {
        submitting = enabled;
        record.Add(enabled ? "Submission on" : "Submission off");
    }

    void SendDesignEvent(const std::string& name) override { Submit("Design " + name); }

    void SendProgressionEvent(sdk::ProgressionStatus status, const std::string& name) override {
        Submit("Progression " + base::EnumName(status) + " " + name);
    }

private:
    void Submit(std::string event) {
        if (initialized && submitting) record.Add(std::move(event));
    }

    bool initialized = false;
    bool submitting = true;
};

}  // namespace standins
