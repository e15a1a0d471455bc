#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"

namespace engine {
class Camera;
}

namespace Quorvel::Privacy {
class IConsentService;
}

namespace Quorvel::Gadsme {

/// The framework's face of the SDK that shows ads inside the scene.
class IGadsmeService : public virtual ICoreService {
public:
    virtual void SetCamera(engine::Camera* camera) = 0;
    virtual void InitializeGadsme() = 0;
};

/// Keeps the SDK's consent in step with the user's decision. Without a decision it has none.
class GadsmeService final : public CoreService, public IGadsmeService {
public:
    static ServiceInfo Info();

    void SetCamera(engine::Camera* camera) override;
    void InitializeGadsme() override;

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnCoreInitialized();
    void CheckConsent() const;

    Privacy::IConsentService* consentService = nullptr;
};

}  // namespace Quorvel::Gadsme
