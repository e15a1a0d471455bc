#pragma once

#include <optional>

#include "framework/foundation/service/service_info.h"
#include "framework/services/advertising_id/advertising_id_service_interface.h"

namespace Quorvel::AdvertisingId {

/// Shares one platform request among all who ask meanwhile, and remembers the status.
class AdvertisingIdService : public CoreService, public IAdvertisingIdService {
public:
    base::Task<AdvertisingIdInfo> GetAdvertisingIdInfoAsync() final;
    Privacy::ConsentStatus GetCachedConsentStatus() const final;

    /// For the platform's answer, on the main thread.
    void OnAdvertisingIdInfoReceived(const AdvertisingIdInfo& info);

private:
    virtual void FetchAdvertisingIdInfo() = 0;

    void OnInitialize() final {}
    void OnDeinitialize() final {}

    std::optional<base::TaskCompletionSource<AdvertisingIdInfo>> outstandingRequest;
    std::optional<Privacy::ConsentStatus> cachedStatus;
};

namespace Android {

/// Asks the advertising-id plugin. A device that limits ad tracking counts as a refusal.
class AndroidAdvertisingIdService final : public AdvertisingIdService {
public:
    static ServiceInfo Info() { return {.identity = typeid(IAdvertisingIdService)}; }

private:
    void FetchAdvertisingIdInfo() override;
};

}  // namespace Android
}  // namespace Quorvel::AdvertisingId

namespace Quorvel::Privacy {

/// Lets the consent service ask for the advertising identifier like any other type. It shows nothing.
class AdvertisingIdentifierConsentView final : public IConsentView {
public:
    static constexpr bool SupportsConsentManagement = false;

    ConsentType SupportedConsentTypes() const override { return ConsentType::AdvertisingIdentifier; }
    base::Task<ConsentViewResult> Show() override;
    /// Always throws.
    base::Task<ConsentViewResult> ShowLegalConsentManagement() override;
};

}  // namespace Quorvel::Privacy
