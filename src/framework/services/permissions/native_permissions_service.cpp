/*
 * Asks Android for the application's permissions and announces the answers. The requester calls
 * back with a permission name, the question is moved to the main thread, and the system's answer
 * becomes a `PermissionRequestCompleted` event.
 */
#include "framework/services/permissions/native_permissions_service.h"

#include "framework/foundation/utility/thread_utility.h"
#include "sdk/device.h"
#include "sdk/plugins.h"

namespace Quorvel::Native::Permissions::Android {

void AndroidNativePermissionsService::Initialize() {
    sdk::Get<sdk::IPermissionRequester>().RequestAllPermissions(
        sdk::Get<sdk::IDevice>().GetPackageName(),
        [this](const std::string& permission) { RequestRuntimePermission(permission); });
    // Means that the requests were handed over, not that the user has answered them.
    isInitialized = true;
}

bool AndroidNativePermissionsService::IsPermissionGranted(const std::string& permissionName) const {
    return sdk::Get<sdk::IDevice>().HasPermission(permissionName);
}

void AndroidNativePermissionsService::RequestRuntimePermission(const std::string& permission) {
    // The name is captured by value, since the reference may be gone when the main thread runs
    // this.
    Utility::ThreadUtility::ExecuteOnMainThread([this, permission] { AskSystem(permission); });
}

void AndroidNativePermissionsService::AskSystem(const std::string& permission) {
    sdk::Get<sdk::IDevice>().RequestPermission(permission, [this, permission](sdk::PermissionAnswer answer) {
        // This answer ends here without an event; of the others, only `Granted` is reported as
        // granted.
        if (answer == sdk::PermissionAnswer::DeniedForGood) return;
        const bool granted = answer == sdk::PermissionAnswer::Granted;
        PermissionRequestCompleted.Raise(
            {permission, granted ? PermissionStatus::Granted : PermissionStatus::Denied});
    });
}

}  // namespace Quorvel::Native::Permissions::Android
