/*
 * Creates the interface's event system on a node of its own when the service starts, if the
 * configuration asks for it, and destroys that node when the service stops.
 */
#include "framework/foundation/input/input_service.h"

#include "engine/canvas/event_system.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger_configurator/logger_configurator.h"

namespace Quorvel::Input {

ServiceInfo InputService::Info() {
    return {.identity = typeid(IInputService),
            .required = Services<>(),
            .after = Services<Logging::ILoggerConfiguratorService>()};
}

void InputService::OnInitialize() {
    if (Core::Config().GetConfigNode<InputConfig>()->createEventSystem) {
        eventSystem = engine::CreateNode("Event System").Add<engine::EventSystem>();
    }
}

void InputService::OnDeinitialize() {
    // At once, so that a restart in the same frame does not leave two.
    if (eventSystem) eventSystem->GetNode().DestroyNow();
}

}  // namespace Quorvel::Input
