#include "app/registrations.h"

#include "framework/foundation/foundation.h"
#include "framework/foundation/metadata/application_metadata_service.h"
#include "framework/foundation/service/register_service.h"

namespace app {
namespace {

void InstallStandIns() {}

/// Everything but the services: tester pages, handlers, providers.
void RegisterModules(base::TypeRegistry& registry) {
    Quorvel::RegisterFoundation(registry);
}

/// Services that do not depend on each other start in this order.
void RegisterServices(base::TypeRegistry& registry) {
    using namespace Quorvel;
    RegisterService<Metadata::ApplicationMetadataService>(registry);
    RegisterConfigurableServices(registry);
}

}  // namespace

void RegisterAll() {
    InstallStandIns();
    RegisterModules(base::Types());
    RegisterServices(base::Types());
}

}  // namespace app
