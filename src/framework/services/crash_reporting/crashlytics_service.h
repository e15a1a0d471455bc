#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/services/common/plugin_handle.h"
#include "framework/services/consent/consent.h"
#include "sdk/crash_reports.h"

namespace Quorvel::Firebase {

/// Adds to what a crash report will say. Main thread only, and only while the service runs.
class IFirebaseCrashlyticsService : public virtual ICoreService {
public:
    /// Takes a text, an int, a float or a bool.
    virtual void SetCustomKey(const std::string& key, const sdk::Value& value) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
    /// Obsolete, and sends nothing: pass a message instead.
    virtual void LogException(const std::exception& ex) = 0;
    virtual void LogException(const std::string& exceptionMessage) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
};

namespace Android {

/// Forwards to the crash-report plugin. A consent decision that is known at the start is applied once;
/// otherwise collection follows every later one.
class AndroidFirebaseCrashlyticsService final : public CoreService, public IFirebaseCrashlyticsService {
public:
    static ServiceInfo Info();

    void SetCustomKey(const std::string& key, const sdk::Value& value) override {
        plugin->SetCustomKey(key, value);
    }
    void LogMessage(const std::string& message) override { plugin->LogMessage(message); }
    void SetUserId(const std::string& identifier) override { plugin->SetUserId(identifier); }
    void LogException(const std::exception& ex) override;
    void LogException(const std::string& exceptionMessage) override {
        plugin->ReportException(exceptionMessage);
    }
    void SetCrashlyticsCollectionEnabled(bool enabled) override { plugin->SetCollectionEnabled(enabled); }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    /// False when there is no decision.
    bool ApplyConsent(Privacy::ConsentStatus status);

    PluginHandle<sdk::ICrashReports> plugin;
    base::Lifetime followingConsent;
};

}  // namespace Android

/// The tester page that checks crash reporting from end to end.
class FirebaseCrashlyticsFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "FirebaseCrashlytics"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;
};

}  // namespace Quorvel::Firebase
