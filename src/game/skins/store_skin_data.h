#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/skins/store_skin_type.h"

namespace engine {
struct Sprite;
}

namespace game {

/// A look for one surface of the shop building.
struct StoreSkinDataSO {
    std::vector<engine::MaterialPtr> _skinMaterials;  ///< The first is the one applied.
    StoreSkinType _storeSkinType = StoreSkinType::Wall;
    int _skinTypeId = 0;  ///< Unique for its surface; saved.
    int _skinCost = 0;
    engine::Color _skinColor;  ///< Its swatch.
    bool _isBaseColorSkin = false;
    std::string _skinNameLocalizationKey;

    const std::vector<engine::MaterialPtr>& GetSkinMaterials() const { return _skinMaterials; }
    StoreSkinType GetStoreSkinType() const { return _storeSkinType; }
    int GetSkinTypeId() const { return _skinTypeId; }
    int GetSkinCost() const { return _skinCost; }
    engine::Color GetSkinColor() const { return _skinColor; }
    bool IsBaseColorSkin() const { return _isBaseColorSkin; }
    /// Localized, in capitals.
    std::string GetSkinName() const;
    /// The whole texture of the first material.
    engine::Sprite GetSkinSprite() const;
};

}  // namespace game
