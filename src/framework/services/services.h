#pragma once

namespace base {
class TypeRegistry;
}

namespace Quorvel {

/// Registers the consent views, the backends, the remote handler and the tester pages of the platform
/// services.
void RegisterPlatformModules(base::TypeRegistry& registry);

}  // namespace Quorvel
