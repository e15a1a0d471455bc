/*
 * Turns the registered service classes and the configuration into a start order. Discover gathers
 * the plain classes and the class chosen for each configurable service, Sort puts them behind
 * their dependencies, and CheckRequirements then tests each sorted service. A missing or doubled
 * requirement is logged and marks the order invalid, while a cycle throws. The helpers pass around
 * pointers into a single vector, which must not grow or move while they work.
 */
#include "framework/foundation/core/start_order.h"

#include <algorithm>

#include "base/text.h"
#include "framework/foundation/collections/extension_methods.h"
#include "framework/foundation/core/configurable_services.h"
#include "framework/foundation/core/services_facade_config_node.h"
#include "framework/foundation/json/property_tree.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::Initialization {
namespace {

using namespace Utility;
using ServiceList = std::vector<const PlannedService*>;

// A class registered without a ServiceInfo gets an empty one, as any_cast on a pointer yields null
// instead of throwing. Without a declared identity, the class's own type serves as identity.
PlannedService Plan(const base::TypeEntry<ICoreService>& implementation) {
    const auto* declared = std::any_cast<ServiceInfo>(&implementation.meta);
    const ServiceInfo info = declared ? *declared : ServiceInfo();
    return {implementation, info, info.identity.value_or(implementation.type)};
}

bool IsConfigurable(std::type_index identity) {
    return std::ranges::any_of(ConfigurableServices(),
                               [&](const ConfigurableService& service) { return identity == service.type; });
}

const base::TypeEntry<ICoreService>* ChooseImplementation(const ConfigurableService& service,
                                                          const PropertyTree& config) {
    // With the type key "audioServiceType" the path is
    // "servicesFacade/servicesConfig/audioServiceType".
    const std::string path =
        base::Format("{0}/{1}", Config::ServicesConfig::CoreServicesConfigPath, service.typeKey);
    const auto chosen = config.ContainsPropertyKey(path) ? config.GetProperty(path) : nullptr;
    // A withdrawn patch leaves null behind.
    if (!chosen || chosen->Value().empty() || chosen->IsNull()) {
        return ReflectionUtility::GetType<ICoreService>(service.defaultType);
    }
    const auto* implementation = ReflectionUtility::GetType<ICoreService>(chosen->Value());
    // An unknown name does not fall back to the default class. The null makes Discover leave the
    // service out, so a service that requires it fails CheckRequirements.
    if (!implementation) {
        Log::ErrorFormat(
            "The reflected type {0} was not found in Assembly. This might have happened because of namespace "
            "change. Please verify your 'Services Facade Config'",
            chosen->Value());
    }
    return implementation;
}

std::vector<PlannedService> Discover(const PropertyTree& config) {
    std::vector<PlannedService> services;
    for (const auto& implementation : ReflectionUtility::GetInheritingTypes<ICoreService>()) {
        PlannedService plain = Plan(implementation);
        // Implementations of configurable services are left out here, chosen or not, because the
        // loop below adds the chosen one. Adding them here too would make them count as redundant.
        if (!IsConfigurable(plain.identity)) services.push_back(std::move(plain));
    }
    for (const ConfigurableService& configurable : ConfigurableServices()) {
        const auto* implementation = ChooseImplementation(configurable, config);
        if (!implementation) continue;
        PlannedService& chosen = services.emplace_back(Plan(*implementation));
        // The table entry overrides what the class declares, so a dependency on the service's type
        // finds whichever class was chosen.
        chosen.identity = configurable.type;
        // This keeps the address of the table's entry, so the table must outlive the plan.
        chosen.configurable = &configurable;
        chosen.info.failsStartUp = configurable.failsStartUp;
    }
    return services;
}

// Keeps the order of `all` and takes a service once, even when several of the types match it.
ServiceList Matching(const ServiceList& all, const ServiceTypes& types) {
    ServiceList matches;
    std::ranges::copy_if(all, std::back_inserter(matches), [&](const PlannedService* service) {
        return std::ranges::any_of(types, [&](std::type_index type) { return service->Matches(type); });
    });
    return matches;
}

// Types in `after` only affect the order, so one that matches nothing is ignored here. An empty
// list still counts as declared: only a service that sets neither `after` nor `required` waits for
// all the configurable ones.
ServiceList DependenciesOf(const PlannedService& service, const ServiceList& all) {
    const ServiceInfo& info = service.info;
    ServiceList dependencies = Matching(all, info.after.value_or(ServiceTypes()));
    if (info.required) {
        std::ranges::copy(Matching(all, *info.required), std::back_inserter(dependencies));
    } else if (!info.after) {
        std::ranges::copy_if(all, std::back_inserter(dependencies),
                             [](const PlannedService* other) { return other->configurable != nullptr; });
    }
    return dependencies;
}

/// Writes one error line when a required service is missing or installed twice.
bool CheckRequirements(const PlannedService& service, const ServiceList& all) {
    std::vector<std::string> missing;
    std::string redundant;
    // Only `required` is checked, not `after`. For each type, no match is missing, one is right,
    // and two or more are listed as redundant.
    for (const std::type_index type : service.info.required.value_or(ServiceTypes())) {
        const ServiceList matches = Matching(all, {type});
        if (matches.empty()) missing.push_back(base::Format("'{0}'", base::TypeName(type)));
        if (matches.size() < 2) continue;
        redundant += base::Format("\n'{0}': ", base::TypeName(type));
        for (const PlannedService* match : matches)
            redundant += base::Format("'{0}', ", match->implementation.name);
    }
    if (missing.empty() && redundant.empty()) return true;

    Log::ErrorFormat(
        "Cannot Initialize Core. Services required by '{0}' are not set up correctly.{1}{2}\nCheck Service "
        "Facade Config Node, install missing services or remove redundant implementations of services.",
        service.implementation.name,
        missing.empty() ? "" : "\nMissing required services: " + base::Join(missing, ", ") + ".",
        redundant.empty() ? "" : "\nRedundant implementations found of required service types:" + redundant);
    return false;
}

std::string Describe(const PlannedService* const& service) {
    return service->implementation.name + (service->configurable ? " - TypeConfigurableCoreServiceInitializer"
                                                                 : " - TypeCoreServiceInitializer");
}

ServiceList Sort(const ServiceList& all) {
    try {
        return ExtensionMethods::TopologicalSort(
            all, [&](const PlannedService* service) { return DependenciesOf(*service, all); }, Describe);
    } catch (const base::Error& cycle) {
        // The text of the sort's error is copied into the message, since the new exception holds
        // no link to the old one.
        throw CyclicDependencyException(
            base::Format("Core initialization failed. Cyclic dependency between services found. Details can "
                         "be found in inner exception:\n'{0}'",
                         base::Describe(cycle)));
    }
}

}  // namespace

StartOrder PlanStartOrder(const PropertyTree& config) {
    const std::vector<PlannedService> discovered = Discover(config);
    ServiceList all;
    for (const PlannedService& service : discovered) all.push_back(&service);

    StartOrder order;
    for (const PlannedService* service : Sort(all)) {
        // The order takes copies, because `discovered` and the pointers into it end with this
        // function.
        order.services.push_back(*service);
        // The loop goes on after a failure, so each faulty service gets its error line.
        if (!CheckRequirements(*service, all)) order.isValid = false;
    }
    return order;
}

}  // namespace Quorvel::Initialization
