#include "app/boot.h"

#include "app/registrations.h"
#include "content/station/station_scene.h"
#include "engine/localization/localization.h"
#include "framework/foundation/foundation.h"
#include "framework/services/remote_config/engine_host_handler.h"
#include "game/save/data_saver.h"

namespace app {

void Boot() {
    RegisterAll();
    Quorvel::PrepareFramework();
    Quorvel::Firebase::RemoteConfigEngineHostHandler::CreateRemoteConfigEngineHost();
    // Before the scene, whose hooks look strings up.
    engine::Strings().Load("strings", {"en", "de", "es"});
    content::BuildStation();
    // After the scene is built, and before its start hooks ask for services. A start that is refused starts
    // no service, so that nothing behind the refusal asks or tells anyone anything: the window only says why.
    if (game::DataSaver::ReadAndMendSaves()) Quorvel::RuntimeInitializeOnLoad();
}

}  // namespace app
