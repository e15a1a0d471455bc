#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Quorvel {

using ServiceTypes = std::vector<std::type_index>;

/// A list of service interfaces or classes. `Services<>()` declares an empty one, which is not the same as
/// declaring none.
template <class... Service>
ServiceTypes Services() {
    return {typeid(Service)...};
}

/// A service class's place in the start order, as its `static ServiceInfo Info()` gives it. A subclass of a
/// service must define its own.
struct ServiceInfo {
    /// The interface under which others depend on it; the class itself when absent.
    std::optional<std::type_index> identity;
    /// What must be installed, exactly once, and starts earlier. A service that declares neither this nor
    /// `after` starts after all configurable services.
    std::optional<ServiceTypes> required;
    /// What starts earlier when it is installed.
    std::optional<ServiceTypes> after;
    /// Whether its failure fails the whole start. For a configurable service the interface decides.
    bool failsStartUp = false;
    /// Earlier class names that configuration files may still hold.
    std::vector<std::string> formerly;
};

}  // namespace Quorvel
