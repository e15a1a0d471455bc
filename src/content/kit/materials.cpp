/*
 * Keeps one material for each pair of finish and texture, and makes separate ones on request.
 * Shaper tells slots apart by material pointer, so shapes with a shared material fall into one
 * slot, while a new material gets a slot of its own.
 */
#include "content/kit/materials.h"

#include <map>

#include "base/runtime.h"

namespace content {
namespace {

struct MaterialLibrary {
    // The texture's address can serve as a key because the material stored under it keeps that
    // texture alive, so no other can take the address.
    std::map<std::pair<Finish, const engine::Texture*>, engine::MaterialPtr> materials;
};

engine::Material Describe(Finish finish) {
    using engine::Blend;
    switch (finish) {
        case Finish::Matte: break;
        case Finish::Glossy: return {.gloss = 0.6f};
        case Finish::Backlit: return {.glow = {0.75f, 0.73f, 0.68f}};
        case Finish::Unlit: return {.lit = false};
        case Finish::Glass: return {.blend = Blend::Alpha, .gloss = 0.8f};
        case Finish::Overlay: return {.blend = Blend::Alpha, .lit = false};
    }
    return {};
}

}  // namespace

const engine::MaterialPtr& SharedMaterial(Finish finish) {
    return SharedMaterial(finish, nullptr);
}

const engine::MaterialPtr& SharedMaterial(Finish finish,
                                          const std::shared_ptr<const engine::Texture>& texture) {
    engine::MaterialPtr& material = base::Static<MaterialLibrary>().materials[{finish, texture.get()}];
    if (!material) {
        material = NewMaterial(engine::colors::White, finish);
        material->texture = texture;
        // An opaque finish would fill in the picture's transparent parts. Glass and Overlay blend
        // already and stay as they are.
        if (texture && material->blend == engine::Blend::Opaque) material->blend = engine::Blend::Cutout;
    }
    return material;
}

engine::MaterialPtr NewMaterial(engine::Color color, Finish finish) {
    auto material = std::make_shared<engine::Material>(Describe(finish));
    material->color = color;
    return material;
}

}  // namespace content
