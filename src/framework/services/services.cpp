#include "framework/services/services.h"

namespace Quorvel {

void RegisterPlatformModules(base::TypeRegistry&) {}

}  // namespace Quorvel
