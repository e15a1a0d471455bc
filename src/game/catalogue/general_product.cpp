/*
 * Finds a product's template and sprite by name in the resources and prices its boxes.
 */
#include "game/catalogue/general_product.h"

#include "base/log.h"
#include "engine/render/texture.h"
#include "engine/storage/resources.h"
#include "game/economy/money.h"

namespace game {

const engine::Template& GeneralProduct::ProductTemplate() const {
    // Only a template that was found is kept, so a missing one is searched for on each call.
    if (!loadedTemplate) {
        const std::string path = std::string(baseProductsPath) + productTemplateName;
        base::LogInfo(path);
        if (const auto* found = engine::FindResource<engine::Template>(path)) loadedTemplate = *found;
    }
    return loadedTemplate;
}

float GeneralProduct::PriceOfBoxes(int boxes) const {
    // Rounded once, after multiplying: 3 boxes of 12 at 0.99 cost 3 * 11.88 = 35.64.
    return RoundToCents(GetBoxPrice() * static_cast<float>(boxes));
}

engine::Sprite GeneralProduct::ProductSprite() const {
    const auto* sprite = engine::FindResource<engine::Sprite>(std::string(baseSpritePath) + spritePathName);
    return sprite ? *sprite : engine::Sprite();
}

}  // namespace game
