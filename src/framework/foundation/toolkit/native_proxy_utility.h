#pragma once

#include <functional>
#include <string>

#include "base/ordered_map.h"
#include "base/runtime.h"
#include "engine/scene/node.h"

// Plugins deliver their messages to a node by its name. These are the nodes that receive them, one for each
// component class and name, all under "NativeProxyParent".
namespace Quorvel::Native::NativeProxyUtility {

/// Made at first use.
engine::Node& ProxyParent();

template <class T>
struct Proxies {
    base::OrderedMap<std::string, engine::Ref<T>> byNodeName;
};

/// Empty when there is none.
template <class T>
engine::Ref<T> GetNativeProxy(const std::string& nodeName) {
    const engine::Ref<T>* proxy = base::Static<Proxies<T>>().byNodeName.Find(nodeName);
    return proxy ? *proxy : nullptr;
}

/// A new node also gets the `Additional` components, and `initializer` runs before any of their hooks.
template <class T, class... Additional>
T& GetOrAddNativeProxy(const std::string& nodeName,
                       const std::function<void(std::type_identity_t<T>&)>& initializer = {}) {
    if (const engine::Ref<T> existing = GetNativeProxy<T>(nodeName)) return *existing;

    engine::Node& node = ProxyParent().AddChild(nodeName);
    node.SetActive(false);
    T& proxy = node.Add<T>();
    (node.Add<Additional>(), ...);
    base::Static<Proxies<T>>().byNodeName.Set(nodeName, proxy);
    if (initializer) initializer(proxy);
    node.SetActive(true);
    return proxy;
}

/// Destroys the proxy's node; false when there was none.
template <class T>
bool RemoveNativeProxy(const std::string& nodeName) {
    const engine::Ref<T> proxy = GetNativeProxy<T>(nodeName);
    base::Static<Proxies<T>>().byNodeName.Remove(nodeName);
    if (!proxy) return false;
    // At once, so that the name never belongs to two nodes.
    proxy->GetNode().DestroyNow();
    return true;
}

}  // namespace Quorvel::Native::NativeProxyUtility
