#pragma once

#include "framework/ads/contracts/ad_controller.h"
#include "framework/foundation/utility/reflection_utility.h"

namespace Quorvel::Advertisements {

/// The `meta` of a registered provider class.
struct ProviderInfo {
    std::type_index resultType;
    bool isDummy;
};

/// A unit's providers are made, and offered to its selector, in the order in which they were registered.
template <class Provider>
void RegisterProvider(base::TypeRegistry& registry) {
    const ProviderInfo info{typeid(typename Provider::ResultType),
                            std::derived_from<Provider, IDummyProvider>};
    Utility::ReflectionUtility::Register<IAdProvider, Provider>(registry, {}, info);
}

/// Gives the controller's result type an ad unit, with its default configuration and its tester section.
template <class Controller>
void RegisterAdUnit(base::TypeRegistry& registry) {
    Utility::ReflectionUtility::Register<IAdUnitControllerBase, Controller>(
        registry, {}, AdUnitType::Of<typename Controller::ResultType>());
}

/// The units that have a controller class, each once, in the order of registration.
std::vector<AdUnitType> GetAdResultTypes();

}  // namespace Quorvel::Advertisements
