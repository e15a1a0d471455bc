/*
 * Keeps a persistent revenue total and walks a sorted threshold list as it grows. Callers raise
 * the total with `Increase`, then call `CalculateThreshold`, which moves an index forward and
 * announces what it passes.
 */
#include "framework/services/business_logic/thresholds.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/storage/preferences.h"

namespace Quorvel::BusinessLogic {

bool ThresholdCalculatorConfiguration::Normalize() {
    const std::vector<float> before = thresholds;
    std::ranges::sort(thresholds);
    // {1, 0.5} becomes {0, 0.5, 1}, and an empty list becomes {0}; both return true.
    if (thresholds.empty() || thresholds.front() != 0) thresholds.insert(thresholds.begin(), 0);
    return thresholds != before;
}

// `prefsKey` must stay declared before `lifetimeRevenue`, whose initializer reads it. Missing or
// unreadable text starts the total at 0.
LifetimeRevenue::LifetimeRevenue(std::string playerPrefsKey)
    : prefsKey(std::move(playerPrefsKey)),
      lifetimeRevenue(base::ParseDouble(engine::Preferences().GetString(prefsKey)).value_or(0)) {}

void LifetimeRevenue::Increase(double revenue) {
    // One such amount would spoil the total for good.
    if (!std::isfinite(revenue)) return;
    lifetimeRevenue += revenue;
    SaveLifetimeRevenue();
}

void LifetimeRevenue::SaveLifetimeRevenue() const {
    engine::Preferences().SetString(prefsKey, base::ExactText(lifetimeRevenue));
}

ThresholdCalculator::ThresholdCalculator(const LifetimeRevenue& lifetimeRevenue,
                                         ThresholdCalculatorConfiguration& configuration)
    : lifetimeRevenue(lifetimeRevenue) {
    UpdateConfiguration(configuration);
}

void ThresholdCalculator::UpdateConfiguration(ThresholdCalculatorConfiguration& value) {
    configuration = &value;
    actualThresholdIndex = 0;
    // The empty callback skips what is already passed: at 0.35 with steps of 0.1, the index
    // silently reaches 0.3, and 0.4 is the first announced.
    CalculateThreshold({});
}

void ThresholdCalculator::CalculateThreshold(const std::function<void(float)>& thresholdReached) {
    const std::vector<float>& thresholds = configuration->thresholds;
    // Adding 1 to the index, rather than subtracting from the size, keeps an empty list from
    // wrapping around.
    while (actualThresholdIndex + 1 < thresholds.size() &&
           lifetimeRevenue.Revenue() >= static_cast<double>(thresholds[actualThresholdIndex + 1])) {
        ++actualThresholdIndex;
        if (thresholdReached && EventsEnabled()) thresholdReached(thresholds[actualThresholdIndex]);
    }
}

float ThresholdCalculator::ActualThreshold() const {
    const std::vector<float>& thresholds = configuration->thresholds;
    return actualThresholdIndex < thresholds.size() ? thresholds[actualThresholdIndex] : 0;
}

}  // namespace Quorvel::BusinessLogic
