/*
 * Turns each crash-report call into one line of the record, with a leading word that tells the
 * kinds apart.
 */
#pragma once

#include "sdk/crash_reports.h"
#include "standins/call_record.h"

namespace standins {

/// Only records what it is told, even a crash.
class LocalCrashReports final : public sdk::ICrashReports {
public:
    CallRecord record;

    void SetCustomKey(const std::string& key, const sdk::Value& value) override {
        record.Add("Key " + key + "=" + sdk::TextOf(value));
    }
    void LogMessage(const std::string& message) override { record.Add("Message " + message); }
    void SetUserId(const std::string& identifier) override { record.Add("UserId " + identifier); }
    void ReportException(const std::string& message) override { record.Add("Exception " + message); }
    // Switching collection off is noted but changes nothing here: messages, keys and exceptions
    // that follow are still recorded.
    void SetCollectionEnabled(bool enabled) override { record.Add(base::Format("Collection {0}", enabled)); }
    void ReportUncaught(const std::string& message) override { record.Add("Crash " + message); }
};

}  // namespace standins
