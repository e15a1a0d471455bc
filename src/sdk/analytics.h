#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/value.h"

namespace sdk {

/// The framework's analytics plugin. It is the gate: what arrives without consent goes no further.
class IAnalyticsPlugin {
public:
    virtual ~IAnalyticsPlugin() = default;

    /// Answers on any thread.
    virtual void GetAppInstanceId(std::function<void(const std::string&)> received) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void LogEvent(const std::string& name, const Values& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t milliseconds) = 0;
};

}  // namespace sdk
