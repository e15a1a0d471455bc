#pragma once

#include <memory>

#include "base/error.h"
#include "base/runtime.h"
#include "base/type_name.h"

// Each plugin and vendor SDK is an interface in this folder. The program installs one implementation of each
// at boot; their users know only the interface.
namespace sdk {

template <class Interface>
struct Installed {
    std::shared_ptr<Interface> plugin;
};

template <class Interface>
void Install(std::shared_ptr<Interface> plugin) {
    base::Static<Installed<Interface>>().plugin = std::move(plugin);
}

/// Null when none is installed.
template <class Interface>
Interface* Find() {
    return base::Static<Installed<Interface>>().plugin.get();
}

/// Throws when none is installed.
template <class Interface>
Interface& Get() {
    if (Interface* plugin = Find<Interface>()) return *plugin;
    throw base::InvalidOperationException("No " + base::TypeName(typeid(Interface)) + " is installed.");
}

}  // namespace sdk
