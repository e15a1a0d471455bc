#pragma once

#include <functional>
#include <string>

#include "framework/services/business_logic/business_logic_config_node.h"

namespace Quorvel::BusinessLogic {

/// All the ad revenue of this installation, in dollars, kept in the preferences.
class LifetimeRevenue {
public:
    explicit LifetimeRevenue(std::string playerPrefsKey);

    double Revenue() const { return lifetimeRevenue; }
    void Increase(double revenue);
    void SaveLifetimeRevenue() const;

private:
    std::string prefsKey;
    double lifetimeRevenue;
};

/// Tells which thresholds of one list the lifetime revenue has newly crossed. What it had passed when the
/// calculator was made is never announced. Both arguments must outlive it.
class ThresholdCalculator {
public:
    ThresholdCalculator(const LifetimeRevenue& lifetimeRevenue,
                        ThresholdCalculatorConfiguration& configuration);

    /// Calls back for each, in ascending order. While events are off, thresholds are passed in silence.
    void CalculateThreshold(const std::function<void(float)>& thresholdReached);
    /// The highest one reached.
    float ActualThreshold() const;
    bool EventsEnabled() const { return configuration->eventsEnabled; }
    void SetEventsEnabled(bool enabled) { configuration->eventsEnabled = enabled; }
    void UpdateConfiguration(ThresholdCalculatorConfiguration& value);

private:
    const LifetimeRevenue& lifetimeRevenue;
    ThresholdCalculatorConfiguration* configuration = nullptr;
    std::size_t actualThresholdIndex = 0;
};

}  // namespace Quorvel::BusinessLogic
