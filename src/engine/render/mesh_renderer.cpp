/*
 * Binds a mesh to a material for each slot and keeps the mesh's bounds. Both boxes are worked out
 * when first asked for, and a move drops only the world box, since the local one does not depend
 * on the node.
 */
#include "engine/render/mesh_renderer.h"

#include "base/error.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace engine {

Bounds Mesh::ComputeBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds = bounds.United({vertex.position, vertex.position});
    return bounds;
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::vector<MaterialPtr> materials)
    : mesh(std::move(mesh)), materials(std::move(materials)) {
    if (!this->mesh) throw base::ArgumentException("A mesh renderer needs a mesh.");
}

void MeshRenderer::SetMaterials(std::vector<MaterialPtr> value) {
    materials = std::move(value);
}

void MeshRenderer::SetMaterial(std::size_t slot, MaterialPtr material) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    materials[slot] = std::move(material);
}

Material& MeshRenderer::OwnMaterial(std::size_t slot) {
    // A slot is the renderer's own only while both lists hold the same pointer. After
    // `SetMaterial` puts in another, the next call copies that one, and the shared original stays
    // as it was.
    if (slot >= materials.size() || !materials[slot])
        throw base::ArgumentOutOfRangeException("The renderer has no material in that slot.");
    ownMaterials.resize(materials.size());
    if (ownMaterials[slot] != materials[slot])
        ownMaterials[slot] = materials[slot] = std::make_shared<Material>(*materials[slot]);
    return *materials[slot];
}

const Bounds& MeshRenderer::LocalBounds() const {
    if (!localBounds) localBounds = mesh->ComputeBounds();
    return *localBounds;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!worldBounds) worldBounds = LocalBounds().Transformed(GetNode().WorldMatrix());
    return *worldBounds;
}

void MeshRenderer::OnMoved() {
    // Until `WorldBounds` is asked again, further moves end here, so ten moves between two looks
    // raise the count once.
    if (!worldBounds) return;
    ++moveCount;
    worldBounds.reset();
    listing.NoteChange();
}

}  // namespace engine
