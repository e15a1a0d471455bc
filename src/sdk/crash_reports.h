#pragma once

#include <string>

#include "sdk/value.h"

namespace sdk {

/// The plugin that collects crash reports.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void SetCustomKey(const std::string& key, const Value& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    virtual void ReportException(const std::string& message) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Treats `message` as an error that nobody caught, which may end the process.
    virtual void ReportUncaught(const std::string& message) = 0;
};

}  // namespace sdk
