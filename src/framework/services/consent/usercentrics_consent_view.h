#pragma once

#include "framework/services/consent/consent.h"

namespace Quorvel::Privacy::Usercentrics {

/// The way to the consent platform on one kind of device. Callbacks come on the main thread.
class UsercentricsNativeProxyWrapper {
public:
    using ShowCallback = std::function<void(const ConsentViewResult&)>;

    virtual ~UsercentricsNativeProxyWrapper() = default;

    virtual void ShowFirstLayerIfNeeded(ShowCallback callback) = 0;
    virtual void ShowSecondLayer(ShowCallback callback) = 0;
    virtual void ReinitializeConsent() = 0;
};

/// Asks for legal consent through the consent platform, one request at a time.
class UsercentricsConsentView final : public IConsentView {
public:
    ConsentType SupportedConsentTypes() const override { return ConsentType::Legal; }
    base::Task<ConsentViewResult> Show() override;
    base::Task<ConsentViewResult> ShowLegalConsentManagement() override;
    /// Switches the platform to the alternative rule set.
    void ReinitializeConsent();

private:
    using ShowLayer = void (UsercentricsNativeProxyWrapper::*)(UsercentricsNativeProxyWrapper::ShowCallback);

    base::Task<ConsentViewResult> Request(ShowLayer showLayer, const char* layerName);
    UsercentricsNativeProxyWrapper& NativeProxy();

    std::shared_ptr<UsercentricsNativeProxyWrapper> lazyNativeProxy;
    base::AnyTask latestRequest;
};

}  // namespace Quorvel::Privacy::Usercentrics
