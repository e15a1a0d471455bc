#pragma once

#include <functional>
#include <string>

#include "engine/math/vector.h"

namespace engine {

class Node;

/// A recipe for a node. `build` gets a new node of that name and adds components and children to it; no hook
/// runs until it has returned, so it may wire things in any order.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return build != nullptr; }
};

/// Builds the template under `parent` (a root when null) with the local pose that the builder gave it. The
/// creation and enable hooks run inside the call, the start hooks later. Throws for an empty template.
Node& Instantiate(const Template& recipe, Node* parent = nullptr);
/// The same, at a world pose that the hooks already see.
Node& Instantiate(const Template& recipe, const Pose& pose, Node* parent = nullptr);

/// A new, empty, active root.
Node& CreateNode(std::string name);

}  // namespace engine
