#pragma once

#include <string>

#include "game/ads/rewarded_type.h"
#include "game/singleton/singleton.h"

namespace game {

/// Reports the game's own events and connects the attribution SDK, as far as the player consents.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    std::string iPhoneAttributionKey;
    std::string attributionKey;  ///< For every other platform.
    bool needAttribution = true;

    bool IsInitialized() const { return initialized; }
    void Initialize(bool consent);
    /// Attribution only learns of it when the game next returns to the foreground.
    void OnConsentsUpdate(bool consent);

    static void ReportDayStart(int day);
    static void ReportTutorial(int step);
    static void ReportCheckout(int count);
    static void ReportProductOrder(int count);
    static void ReportFurnitureOrder(int count);
    static void ReportRewardedStarted(RewardedType type);

private:
    void OnPause(bool paused) override;
    void AttributionConnect();

    bool initialized = false;
    bool lastConsent = true;
};

}  // namespace game
