#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Paints a renderer over with one material, and can give it its own back.
class MaterialSaver final : public engine::Component {
public:
    void Init(engine::Ref<engine::MeshRenderer> renderer);
    void SetNewMaterial(const engine::MaterialPtr& material);
    void RestoreOriginal();

private:
    engine::Ref<engine::MeshRenderer> rend;
    std::vector<engine::MaterialPtr> storedMaterial;
};

/// Gives some renderers the same material, picked at random.
class ApplyRandomMaterial final : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<engine::MaterialPtr> materialsOptions;

private:
    void OnStart() override;
};

/// Leaves one of some nodes active, picked at random.
class RandomActiveSceneNode final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> objects;

private:
    void OnStart() override;
};

}  // namespace game
