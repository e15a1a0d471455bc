#pragma once

#include "framework/services/consent/usercentrics_consent_view.h"

namespace Quorvel::Privacy::Usercentrics::Android {

class AndroidUsercentricsNativeProxy;

/// Drives the consent plugin and turns its answers into decisions. Every answer ends the request, also one
/// that cannot be read.
class AndroidUsercentricsNativeProxyWrapper final : public UsercentricsNativeProxyWrapper {
public:
    AndroidUsercentricsNativeProxyWrapper();

    void ShowFirstLayerIfNeeded(ShowCallback callback) override;
    void ShowSecondLayer(ShowCallback callback) override;
    void ReinitializeConsent() override;

private:
    std::shared_ptr<AndroidUsercentricsNativeProxy> nativeProxy;
};

}  // namespace Quorvel::Privacy::Usercentrics::Android
