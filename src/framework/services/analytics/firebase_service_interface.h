#pragma once

#include <optional>

#include "framework/foundation/service/core_service.h"
#include "framework/services/consent/consent.h"
#include "sdk/value.h"

namespace Quorvel::Firebase {

/// What the analytics service and its backend both offer. Main thread only.
class IFirebaseAnalytics : public Privacy::IConsentConsumer {
public:
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const sdk::Values& parameters) = 0;
    /// Only the first time on this installation.
    virtual void LogEventOnce(const std::string& eventName) = 0;
    virtual void SetConsent(bool hasConsent) = 0;
    virtual void SetUserId(const std::string& userID) = 0;
    /// No value clears the property.
    virtual void SetUserPropertyString(const std::string& name, std::optional<std::string> value) = 0;
    virtual void SetSessionTimeoutDuration(std::int64_t seconds) = 0;

    /// Empty until the plugin has reported it.
    virtual const std::string& AppInstanceId() const = 0;
    virtual void SetAppInstanceId(std::string id) = 0;
};

/// Logs analytics events and sets user data.
class IFirebaseService : public virtual ICoreService, public IFirebaseAnalytics {};

}  // namespace Quorvel::Firebase
