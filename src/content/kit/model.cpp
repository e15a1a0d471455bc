/*
 * Turns shape functions into models and hangs these on nodes. MakeModel lets the function draw
 * through a Shaper into a Draft and then moves the contents out; SharedModel keeps the result by
 * name, so nodes that use the same name get the same mesh.
 */
#include "content/kit/model.h"

#include <map>

#include "base/runtime.h"
#include "engine/physics/collider.h"

namespace content {
namespace {

struct ModelLibrary {
    std::map<std::string, Model> models;
};

}  // namespace

Model MakeModel(const ShapeFunction& shape) {
    // The draft lives only for this call, so `shape` must not keep a Shaper for later.
    Draft draft;
    shape(Shaper(draft));
    return {std::make_shared<const engine::Mesh>(std::move(draft.mesh)), std::move(draft.materials),
            std::move(draft.colliders)};
}

// Only the name is compared: a different shape under a known name is not run. The reference stays
// valid as more models come in, since a map does not move its elements.
const Model& SharedModel(const std::string& name, const ShapeFunction& shape) {
    Model& model = base::Static<ModelLibrary>().models[name];
    if (!model.mesh) model = MakeModel(shape);
    return model;
}

engine::MeshRenderer& AddModel(Node& node, const Model& model) {
    for (const engine::Bounds& box : model.colliders) node.Add<engine::BoxCollider>(box.Size(), box.Center());
    return node.Add<engine::MeshRenderer>(model.mesh, model.materials);
}

engine::MeshRenderer& AddModel(Node& node, const ShapeFunction& shape) {
    return AddModel(node, MakeModel(shape));
}

engine::MeshRenderer& AddModel(Node& node, const std::string& name, const ShapeFunction& shape) {
    return AddModel(node, SharedModel(name, shape));
}

Node& AddChildOnLayer(Node& parent, std::string name, int layer, Vec3 position, Vec3 eulerAngles) {
    Node& child = parent.AddChild(std::move(name), position, eulerAngles);
    child.SetLayer(layer);
    return child;
}

}  // namespace content
