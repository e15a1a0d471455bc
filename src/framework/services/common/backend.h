#pragma once

#include "base/error.h"
#include "base/runtime.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel {

template <class Interface>
struct SharedBackend {
    std::shared_ptr<Interface> object;
};

/// The runtime's one backend of that kind: the first registered class, made at first use. Without a class it
/// throws `missingMessage`.
template <class Interface>
Interface& GetBackend(const char* missingMessage) {
    std::shared_ptr<Interface>& backend = base::Static<SharedBackend<Interface>>().object;
    if (!backend) {
        const auto types = Utility::ReflectionUtility::GetInheritingTypes<Interface>();
        if (types.empty()) throw base::Error(missingMessage);
        backend = types.front().create();
        Log::InfoFormat("Created: {0}", types.front().name);
    }
    return *backend;
}

}  // namespace Quorvel
