/*
 * Derives what a shop displays for a skin: its translated name in capitals and a picture from its
 * first material, which must exist.
 */
#include "game/skins/store_skin_data.h"

#include "base/text.h"
#include "engine/render/texture.h"
#include "game/strings/localization_manager.h"

namespace game {

std::string StoreSkinDataSO::GetSkinName() const {
    return base::ToUpper(Localized(_skinNameLocalizationKey));
}

engine::Sprite StoreSkinDataSO::GetSkinSprite() const {
    return {_skinMaterials.at(0)->texture};
}

}  // namespace game
