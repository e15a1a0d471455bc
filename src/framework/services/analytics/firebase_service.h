#pragma once

#include "framework/foundation/service/service_info.h"
#include "framework/foundation/tester/foldout.h"
#include "framework/services/analytics/firebase_service_interface.h"

namespace Quorvel::Firebase {

/// The analytics backend of one kind of device.
class IFirebase : public IFirebaseAnalytics {
public:
    virtual bool IsInitialized() const = 0;
    /// Does nothing when it is initialised already.
    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
};

namespace FirebaseWrapper {
/// The one backend, which the service and the remote handler share. Throws when no class is registered.
IFirebase& Firebase();
}  // namespace FirebaseWrapper

/// Hands everything to the shared backend.
class FirebaseService final : public CoreService, public IFirebaseService {
public:
    /// In UTF-16 units. A longer value is cut.
    static constexpr std::size_t UserPropertyValueMaxLength = 36;

    static ServiceInfo Info();

    void LogEvent(const std::string& eventName) override { backend.LogEvent(eventName); }
    void LogEvent(const std::string& eventName, const sdk::Values& parameters) override {
        backend.LogEvent(eventName, parameters);
    }
    void LogEventOnce(const std::string& eventName) override { backend.LogEventOnce(eventName); }
    void SetConsent(bool hasConsent) override { backend.SetConsent(hasConsent); }
    void SetUserId(const std::string& userID) override { backend.SetUserId(userID); }
    void SetUserPropertyString(const std::string& name, std::optional<std::string> value) override;
    void SetSessionTimeoutDuration(std::int64_t seconds) override {
        backend.SetSessionTimeoutDuration(seconds);
    }
    const std::string& AppInstanceId() const override { return backend.AppInstanceId(); }
    void SetAppInstanceId(std::string id) override { backend.SetAppInstanceId(std::move(id)); }
    bool HasConsent() const override { return backend.HasConsent(); }
    base::Event<bool>& HasConsentChanged() override { return backend.HasConsentChanged(); }

private:
    void OnInitialize() override { backend.Initialize(); }
    void OnDeinitialize() override { backend.Deinitialize(); }

    IFirebase& backend = FirebaseWrapper::Firebase();
};

/// The tester page that sends one event.
class FirebaseSDKFoldout final : public VazezaDID::IVazezaDIDFoldout {
public:
    std::string Name() const override { return "FirebaseSDK"; }
    void FillContent(VazezaDID::IElementFactory& factory) override;

    static void LogTestEvent(IFirebaseService& service);
};

}  // namespace Quorvel::Firebase
