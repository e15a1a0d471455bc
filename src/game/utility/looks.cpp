/*
 * Changes how objects look, either by swapping a renderer's materials and giving them back, or by
 * a random choice of material or node at start.
 */
#include "game/utility/looks.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "wrenly/list_extensions.h"

namespace game {

void MaterialSaver::Init(engine::Ref<engine::MeshRenderer> renderer) {
    rend = renderer;
    if (rend) storedMaterial = rend->Materials();
}

void MaterialSaver::SetNewMaterial(const engine::MaterialPtr& material) {
    // Needs one entry per material slot, so a renderer with 3 slots gets the material three times.
    // The stored list stays untouched, so RestoreOriginal still works after several swaps.
    if (rend) rend->SetMaterials(std::vector(storedMaterial.size(), material));
}

void MaterialSaver::RestoreOriginal() {
    if (rend) rend->SetMaterials(storedMaterial);
}

void ApplyRandomMaterial::OnStart() {
    // Picked once, before the loop, so that the renderers match.
    const engine::MaterialPtr material = Wrenly::Utils::ListExtensions::RandomItem(materialsOptions);
    if (!material) return;
    for (const auto& renderer : renderers) renderer->SetMaterial(0, material);
}

void RandomActiveSceneNode::OnStart() {
    for (const auto& node : objects) node->SetActive(false);
    if (const auto chosen = Wrenly::Utils::ListExtensions::RandomItem(objects)) chosen->SetActive(true);
}

}  // namespace game
