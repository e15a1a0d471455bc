/*
 * Finds shop skins by surface and id, applies them to the building and stores the choice.
 * `SetSkin` is the common path for a choice, a preview and the saved skins, which `OnDataLoaded`
 * applies surface by surface once the save has been read. The manager listens for that event only
 * while it is enabled.
 */
#include "game/skins/store_skin_manager.h"

#include <algorithm>

#include "game/save/data_saver.h"
#include "game/supermarket/supermarket.h"

namespace game {

std::vector<const StoreSkinDataSO*> StoreSkinManager::GetStoreSkinDatas() const {
    // The cost is negated so that an ascending order puts the dearest first: costs 100 and 300
    // rank as -300, -100 within a surface.
    const auto rank = [](const auto* skin) { return std::pair(skin->_storeSkinType, -skin->_skinCost); };
    std::vector<const StoreSkinDataSO*> skins;
    for (const auto* skin : _storeSkinDatas)
        skins.insert(std::ranges::upper_bound(skins, rank(skin), {}, rank), skin);
    return skins;
}

std::vector<const StoreSkinDataSO*> StoreSkinManager::GetStoreSkinDatasByType(StoreSkinType type) const {
    auto skins = _storeSkinDatas;
    std::erase_if(skins, [type](const auto* skin) { return skin->_storeSkinType != type; });
    return skins;
}

const StoreSkinDataSO* StoreSkinManager::GetStoreSkinDataByTypeAndId(StoreSkinType type, int id) const {
    // Narrowed to the surface first, since the same id may occur on another one.
    const auto skins = GetStoreSkinDatasByType(type);
    const auto found = std::ranges::find(skins, id, &StoreSkinDataSO::_skinTypeId);
    return found != skins.end() ? *found : nullptr;
}

void StoreSkinManager::SetSkin(StoreSkinType type, int skinId, bool save) {
    const StoreSkinDataSO* skin = GetStoreSkinDataByTypeAndId(type, skinId);
    // Leaves before saving, so an unknown id never reaches the save.
    if (!skin) return;
    if (save) DataSaver::Instance()->SetStoreSkinIdByType(type, skinId);

    Supermarket& shop = TheShop();
    const engine::MaterialPtr& material = skin->_skinMaterials.at(0);
    switch (type) {
        case StoreSkinType::Wall: return shop.ChangeWall(material, true);
        case StoreSkinType::Floor: return shop.ChangeFloor(material);
        case StoreSkinType::Celling: return shop.ChangeCellings(material, false);
        case StoreSkinType::Exterior: return shop.ChangeExterior(material);
    }
}

void StoreSkinManager::OnEnable() {
    DataSaver::OnDataLoaded().Subscribe(this, &StoreSkinManager::OnDataLoaded);
}

void StoreSkinManager::OnDisable() {
    DataSaver::OnDataLoaded().Unsubscribe(this);
}

void StoreSkinManager::OnDataLoaded() {
    for (const auto& surface : base::Enumerators<StoreSkinType>()) {
        SetSkin(surface.value, DataSaver::Instance()->GetStoreSkinIdByType(surface.value), true);
    }
}

}  // namespace game
