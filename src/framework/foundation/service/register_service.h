#pragma once

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel {

/// Makes a service class known to `Core`. Services that do not depend on each other start in this order.
template <class Service>
void RegisterService(base::TypeRegistry& registry, ServiceInfo info = Service::Info()) {
    Utility::ReflectionUtility::Register<ICoreService, Service>(registry, info.formerly, info);
}

}  // namespace Quorvel
