#pragma once

#include <vector>

#include "game/singleton/singleton.h"
#include "game/skins/store_skin_data.h"

namespace game {

/// Dresses the shop building and remembers the skin chosen for each surface.
class StoreSkinManager final : public Singleton<StoreSkinManager> {
public:
    std::vector<const StoreSkinDataSO*> _storeSkinDatas;

    /// By surface, and the dearest first.
    std::vector<const StoreSkinDataSO*> GetStoreSkinDatas() const;
    std::vector<const StoreSkinDataSO*> GetStoreSkinDatasByType(StoreSkinType type) const;
    /// Null when there is none.
    const StoreSkinDataSO* GetStoreSkinDataByTypeAndId(StoreSkinType type, int id) const;
    /// Without `save` it is a preview. An unknown id changes nothing.
    void SetSkin(StoreSkinType type, int skinId, bool save);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDataLoaded();
};

}  // namespace game
