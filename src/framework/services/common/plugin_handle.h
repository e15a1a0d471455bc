#pragma once

#include "sdk/plugins.h"

namespace Quorvel {

/// A service's hold on its plugin, from its start to its stop. A call outside that time throws.
template <class Interface>
class PluginHandle {
public:
    void Open() { plugin = &sdk::Get<Interface>(); }
    void Release() { plugin = nullptr; }
    bool IsOpen() const { return plugin != nullptr; }

    Interface* operator->() const {
        if (!plugin) {
            throw base::InvalidOperationException(base::TypeName(typeid(Interface)) + " is not open.");
        }
        return plugin;
    }

private:
    Interface* plugin = nullptr;
};

}  // namespace Quorvel
