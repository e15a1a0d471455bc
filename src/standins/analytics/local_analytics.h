#pragma once

#include <vector>

#include "sdk/analytics.h"
#include "standins/stand_in.h"

namespace standins {

/// Records events while there is consent and drops them while there is none. Those that come before the first
/// word on consent wait for it.
class LocalAnalytics final : public sdk::IAnalyticsPlugin, public StandIn {
public:
    LocalAnalytics() : StandIn("analytics") {}

    void GetAppInstanceId(std::function<void(const std::string&)> received) override;
    void SetConsent(bool granted) override;
    void LogEvent(const std::string& name, const sdk::Values& parameters) override;
    void SetUserId(const std::string& id) override { record.Add("UserId " + id); }
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
    void SetSessionTimeoutDuration(std::int64_t milliseconds) override;

private:
    std::optional<bool> consent;
    std::vector<std::string> heldEvents;
};

}  // namespace standins
