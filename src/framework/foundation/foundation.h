#pragma once

namespace base {
class TypeRegistry;
}

// What the program calls to bring the framework up, in the order listed.
namespace Quorvel {

/// Registers the logger's loaders and outputs, the default remote handler and the metadata page.
void RegisterFoundation(base::TypeRegistry& registry);
/// Registers the default classes of the configurable services: activity, engine host, logger, input, assets.
void RegisterConfigurableServices(base::TypeRegistry& registry);

/// Before the scene exists: reads the locale and the folders, records the main thread and creates the logger,
/// which loads the configuration. An error is logged, and the game goes on.
void PrepareFramework();
/// Once the scene's objects exist and before their start hooks: starts `Core` unless the configuration says
/// not to. An error is logged, and the game goes on.
void RuntimeInitializeOnLoad();

}  // namespace Quorvel
