/*
 * Holds the one parent node of the proxies, making it whenever the kept reference is empty, the
 * first call included.
 */
#include "framework/foundation/toolkit/native_proxy_utility.h"

#include "engine/scene/template.h"

namespace Quorvel::Native::NativeProxyUtility {

engine::Node& ProxyParent() {
    struct Parent {
        engine::Ref<engine::Node> node;
    };
    auto& parent = base::Static<Parent>().node;
    if (!parent) parent = engine::CreateNode("NativeProxyParent");
    return *parent;
}

}  // namespace Quorvel::Native::NativeProxyUtility
