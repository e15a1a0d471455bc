#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Quorvel::ExtensionMethods {

/// The topmost `T` of each branch under `node`, in child order. The node's own components do not count.
template <class T>
std::vector<engine::Ref<T>> GetFirstComponents(const engine::Node& node) {
    std::vector<engine::Ref<T>> found;
    for (const engine::Node* child : node.Children()) {
        const engine::Ref<T> own = child->Get<T>();
        const auto branch = own ? std::vector{own} : GetFirstComponents<T>(*child);
        found.insert(found.end(), branch.begin(), branch.end());
    }
    return found;
}

}  // namespace Quorvel::ExtensionMethods
