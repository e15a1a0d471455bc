#pragma once

#include "framework/services/analytics/firebase_service.h"
#include "framework/services/common/plugin_handle.h"
#include "sdk/analytics.h"

namespace Quorvel::Firebase::Android {

/// Talks to the analytics plugin, and keeps its consent in step with the consent service.
class AndroidFirebase final : public IFirebase, public base::Lifetime {
public:
    bool IsInitialized() const override { return plugin.IsOpen(); }
    void Initialize() override;
    void Deinitialize() override;

    void LogEvent(const std::string& eventName) override { LogEvent(eventName, {}); }
    void LogEvent(const std::string& eventName, const sdk::Values& parameters) override;
    void LogEventOnce(const std::string& eventName) override;
    void SetConsent(bool consent) override;
    void SetUserId(const std::string& userID) override { plugin->SetUserId(userID); }
    void SetUserPropertyString(const std::string& name, std::optional<std::string> value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override;

    const std::string& AppInstanceId() const override { return appInstanceId; }
    void SetAppInstanceId(std::string id) override { appInstanceId = std::move(id); }
    bool HasConsent() const override { return hasConsent; }
    base::Event<bool>& HasConsentChanged() override { return hasConsentChanged; }

private:
    void CheckConsent();
    void OnConsentChanged(Privacy::ConsentType types);
    void ManageConsent();
    void CheckGoogleAnalyticsConsent();

    PluginHandle<sdk::IAnalyticsPlugin> plugin;
    base::Lifetime followingConsent;
    base::Event<bool> hasConsentChanged;
    std::string appInstanceId;
    bool hasConsent = false;
};

}  // namespace Quorvel::Firebase::Android
