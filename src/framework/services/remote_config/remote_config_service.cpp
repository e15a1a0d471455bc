/*
 * Finds the remote-configuration backend shared by its users, and declares what the service over
 * it needs.
 */
#include "framework/services/remote_config/remote_config_service.h"

#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/services/analytics/firebase_service_interface.h"
#include "framework/services/common/backend.h"

namespace Quorvel::Firebase {

IFirebaseRemoteConfig& FirebaseRemoteConfigWrapper::FirebaseRemoteConfig() {
    // The text is for the case where no class is registered for this interface.
    return GetBackend<IFirebaseRemoteConfig>("No Firebase Remote Config implementation found.");
}

ServiceInfo FirebaseRemoteConfigService::Info() {
    // Both listed services are required, not merely ordered first.
    return {.identity = typeid(IFirebaseRemoteConfigService),
            .required = Services<IFirebaseService, Engine::IEngineHostService>(),
            .failsStartUp = true};
}

}  // namespace Quorvel::Firebase
