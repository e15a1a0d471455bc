#pragma once

#include <vector>

#include "base/error.h"
#include "base/type_registry.h"
#include "framework/foundation/service/core_service.h"

namespace Quorvel {
class PropertyTree;
}

namespace Quorvel::Initialization {

struct ConfigurableService;

BASE_ERROR(CyclicDependencyException, base::Error);

/// A service class chosen to run, with what it declares.
struct PlannedService {
    base::TypeEntry<ICoreService> implementation;
    ServiceInfo info;
    std::type_index identity;
    const ConfigurableService* configurable = nullptr;  ///< Null for a plain service.

    /// Whether a dependency on `type` means this service.
    bool Matches(std::type_index type) const { return type == implementation.type || type == identity; }
};

struct StartOrder {
    std::vector<PlannedService> services;
    bool isValid = true;  ///< False, after an error line, when a required service is missing or doubled.
};

/// Every registered plain service and the implementation that `config` chooses for each configurable one,
/// each after those it depends on. Throws `CyclicDependencyException`.
StartOrder PlanStartOrder(const PropertyTree& config);

}  // namespace Quorvel::Initialization
