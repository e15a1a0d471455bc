#include "app/boot.h"

#include "app/registrations.h"
#include "content/station/station_scene.h"
#include "engine/localization/localization.h"
#include "framework/foundation/foundation.h"
#include "framework/services/remote_config/engine_host_handler.h"

namespace app {

void Boot() {
    RegisterAll();
    Quorvel::PrepareFramework();
    Quorvel::Firebase::RemoteConfigEngineHostHandler::CreateRemoteConfigEngineHost();
    // Before the scene, whose hooks look strings up.
    engine::Strings().Load("strings", {"en", "de", "es"});
    content::BuildStation();
    // After the scene is built, and before its start hooks ask for services.
    Quorvel::RuntimeInitializeOnLoad();
}

}  // namespace app
