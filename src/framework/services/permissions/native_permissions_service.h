#pragma once

#include <string>

#include "base/enum.h"
#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"

namespace Quorvel::Native::Permissions {

/// Unlike a consent status, `Granted` is 0.
BOOST_DEFINE_ENUM_CLASS(PermissionStatus, Granted, Denied)

struct NativePermission {
    std::string Name;
    PermissionStatus Status = PermissionStatus::Denied;
};

/// Checks and requests the system's runtime permissions.
class INativePermissionsService : public virtual ICoreService {
public:
    /// On the thread on which the system answers. A denial for good is not announced.
    base::Event<const NativePermission&> PermissionRequestCompleted;

    virtual bool IsPermissionGranted(const std::string& permissionName) const = 0;
    /// Safe from any thread.
    virtual void RequestRuntimePermission(const std::string& permission) = 0;
};

namespace Android {

/// At its start it lets the plugin request every permission that the application declares.
class AndroidNativePermissionsService final : public INativePermissionsService {
public:
    static ServiceInfo Info() { return {}; }

    bool IsInitialized() const override { return isInitialized; }
    void Initialize() override;
    void Deinitialize() override {}

    bool IsPermissionGranted(const std::string& permissionName) const override;
    void RequestRuntimePermission(const std::string& permission) override;

private:
    void AskSystem(const std::string& permission);

    bool isInitialized = false;
};

}  // namespace Android
}  // namespace Quorvel::Native::Permissions
