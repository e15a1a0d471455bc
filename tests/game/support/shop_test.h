#pragma once

#include "content/catalogue/catalogue.h"
#include "driver/chores_shop.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox.h"
#include "game/environment/environment.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_keys.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"
#include "game/support/game_test.h"

namespace tests {

/// The running game, with short cuts for setting a scene in the shop.
class ShopTest : public GameTest {
protected:
    static constexpr int Crisps = 0, Cookies = 1;
    static constexpr int RackKind = 0, FridgeKind = 1, TreadmillKind = 100;

    static game::DataSaver& Save() { return *game::DataSaver::Instance(); }
    static game::GameManager& Game() { return *game::GameManager::Instance(); }
    static game::InteractionSystem& Hands() { return *game::InteractionSystem::Instance(); }
    static game::Environment& Store() { return *game::Environment::Instance(); }
    static game::Supermarket& Shop() { return *Store().Supermarket; }
    static game::PlayerObject& Body() { return *game::PlayerManager::Instance()->PlayerObject(); }
    /// The cupboard that the game starts with.
    static game::Cupboard& Rack() { return *Shop().GetCupboards().at(0); }
    static game::Shelf& ShelfAt(int index) { return *Rack().Shelves().at(index); }
    static game::ProductData* Product(int id);
    static game::FurnitureData* FurnitureKind(int id);
    template <class T>
    static T& Find() {
        return *engine::Scene::Current().FindFirst<T>();
    }

    /// What the message line says; empty while it is hidden.
    static std::string Hint();
    static std::vector<game::ActionType> OfferedActions();
    /// What a start would find in the files now.
    static game::SaveDatabase SaveOnDisk();
    static int CountOnDisk(const game::keys::List& list);

    /// Puts the player there at once, facing along +z and looking ahead.
    static void StandAt(engine::Vec3 position);
    static game::CardboxGeneral& HoldBox(game::GeneralProduct* product, int count);
    static game::CardboxGeneral& HoldOpenBox(game::GeneralProduct* product, int count);

    /// These change `firstSave`.
    void SaveStock(int productId, int count, int shelfIndex);
    void SavePrice(int productId, std::string price);
    /// Stores the records under the keys 0, 1, 2 and so on, with their count.
    void SaveList(const game::keys::List& list, const std::vector<game::SaveValue>& records);
};

}  // namespace tests
