#pragma once

#include <functional>
#include <string>

#include "content/kit/shaper.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content {

using engine::Node;
using engine::Ref;

/// A finished mesh with a material for each slot, and the boxes that make it solid.
struct Model {
    std::shared_ptr<const engine::Mesh> mesh;
    std::vector<engine::MaterialPtr> materials;
    std::vector<engine::Bounds> colliders;
};

using ShapeFunction = std::function<void(const Shaper&)>;

Model MakeModel(const ShapeFunction& shape);
/// Runs `shape` only the first time that `name` is asked for, so all who show the model are drawn together.
const Model& SharedModel(const std::string& name, const ShapeFunction& shape);

/// Gives the node the model's renderer and colliders.
engine::MeshRenderer& AddModel(Node& node, const Model& model);
/// For what exists once.
engine::MeshRenderer& AddModel(Node& node, const ShapeFunction& shape);
/// For what exists many times.
engine::MeshRenderer& AddModel(Node& node, const std::string& name, const ShapeFunction& shape);

/// A new child on a layer of its own.
Node& AddChildOnLayer(Node& parent, std::string name, int layer, Vec3 position = {}, Vec3 eulerAngles = {});

}  // namespace content
