/*
 * Brings the framework up in stages that the program calls in turn. The registration functions
 * fill the type registry, from which service classes are later looked up. PrepareFramework then
 * sets up what does not need a scene, and RuntimeInitializeOnLoad starts the core if the
 * configuration allows it.
 */
#include "framework/foundation/foundation.h"

#include "base/log.h"
#include "framework/foundation/activity/activity_service.h"
#include "framework/foundation/assets/assets_service.h"
#include "framework/foundation/config/config.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/core/remote_config_handler.h"
#include "framework/foundation/core/services_facade_config_node.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/input/input_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/logger/outputs.h"
#include "framework/foundation/logger_configurator/logger_configurator.h"
#include "framework/foundation/metadata/application_metadata_foldout.h"
#include "framework/foundation/metadata/system_locale_provider.h"
#include "framework/foundation/service/register_service.h"
#include "framework/foundation/tester/register_foldout.h"
#include "framework/foundation/utility/application.h"
#include "framework/foundation/utility/thread_utility.h"

namespace Quorvel {

void RegisterFoundation(base::TypeRegistry& registry) {
    using namespace FilteredLogger;
    using Utility::ReflectionUtility::Register;

    Register<Output::ILoggerOutput, Output::EngineOutput>(registry);
    Register<Output::ILoggerOutput, Output::ConsoleOutput>(registry);
    Register<ILoggerOutputConfigLoader, BuiltInOutputConfigLoader>(registry);
    Register<ILoggerOutputConfigLoader, FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader>(registry);
    // The default of `remoteConfigHandlerTypeName` in the "servicesFacade" section names this
    // class, so renaming or dropping it affects configurations that leave the value out.
    Register<Initialization::IRemoteConfigHandler, Initialization::PluginsRemoteConfigHandler>(registry);
    VazezaDID::RegisterFoldout<VazezaDID::ApplicationMetadataFoldout>(registry);
}

void RegisterConfigurableServices(base::TypeRegistry& registry) {
    RegisterService<ActivityService>(registry);
    RegisterService<Engine::EngineHostService>(registry);
    RegisterService<FilteredLoggerConfigurator::LoggerConfiguratorService>(registry);
    RegisterService<Input::InputService>(registry);
    RegisterService<Assets::AssetsService>(registry);
}

// Call this on the main thread: SetMainThreadId is given no id, so it can only go by the thread it
// runs on.
void PrepareFramework() {
    Metadata::SystemLocaleProvider::Initialize();
    Engine::Application::CacheRuntimeValues();
    Utility::ThreadUtility::SetMainThreadId();
    // Only the logger's creation is guarded; an error from the steps above reaches the caller.
    base::Guarded(Log::Create);
}

void RuntimeInitializeOnLoad() {
    // The guard covers reading the configuration as well as the start itself. With the switch off
    // nothing is started here, and Core::Initialize is left to other code.
    base::Guarded([] {
        if (Core::Config().GetConfigNode<Config::ServicesFacadeConfigNode>()->initializeCoreAutomatically) {
            Core::Initialize();
        }
    });
}

}  // namespace Quorvel
