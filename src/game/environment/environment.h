#pragma once

#include <map>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/save/savable.h"
#include "game/singleton/singleton.h"

namespace engine {
class DirectionalLight;
class PointLight;
}  // namespace engine

namespace game {

class CardboxGeneral;
class CardboxHeapSorter;
class Furniture;
class GeneralProduct;
class Info3dObject;
class ObjectSpawner;
class PriceLabel;
class ProductData;
class Supermarket;
struct CardboxSaveTable;

/// The saved boxes that the last load found no room for on the lot.
struct BoxesWithoutRoom {
    int stored = 0;  ///< Whose goods went into the warehouse's stock.
    int thrown = 0;  ///< Empty ones, thrown away.

    int Count() const { return stored + thrown; }
};

/// The hub of the physical store: it makes the small things that others need, and keeps the boxes and labels.
class Environment final : public Singleton<Environment>, public ISavable {
public:
    engine::Ref<game::Supermarket> Supermarket;
    engine::Ref<ObjectSpawner> CardboxSpawner;  ///< The delivery area, and the parent of every loose box.
    engine::Template PriceTemplate;
    engine::Template CashTemplate;
    std::vector<engine::Template> CardTemplates;
    std::vector<engine::Template> GymBandTemplates;
    engine::Template InfoTemplate;
    engine::Ref<engine::DirectionalLight> MainLight;
    engine::Ref<engine::PointLight> CheckoutPointLight;
    engine::MaterialPtr PlacingFurnitureMaterial;
    engine::MaterialPtr PlacingFailFurnitureMaterial;

    engine::Node& CreatePrice() const;
    engine::Node& CreateCash() const;
    engine::Node& CreateCard() const;
    engine::Node& CreateGymBand() const;
    Info3dObject& CreateInfo(engine::Vec3 position) const;

    void AddPriceLabel(const ProductData* product, PriceLabel& label);
    void RemovePriceLabel(const ProductData* product, PriceLabel& label);
    void UpdatePrices(const ProductData* product, float price);
    void TurnPriceColliders(bool flag);

    bool IsSupermarketOpen() const;
    void SetSupermarketOpen(bool flag);
    /// Whether any shelf holds goods or anyone still queues.
    bool AreMoreProductsToCheckout() const;

    /// A box in the delivery area.
    CardboxGeneral& SpawnCardbox(const engine::Template& cardboxTemplate, GeneralProduct* product, int count);
    /// A full one.
    CardboxGeneral& SpawnSingleCardbox(GeneralProduct* product);
    /// A box at the spawner nearest to the player; empty when there is no spawner.
    engine::Ref<CardboxGeneral> SpawnClosestSpawnerCardbox(const engine::Template& cardboxTemplate,
                                                           GeneralProduct* product, int count);
    /// The loose boxes, then the carried one. Those on their way out are not among them.
    std::vector<engine::Ref<CardboxGeneral>> GetAllCardboxes() const;
    void SaveCardboxes(bool force);
    void SaveData(bool force) override;
    /// Restores the saved boxes and lets them settle by its last frame, each frame doing a bounded share of
    /// the work whatever the number of boxes, so that a quit is answered meanwhile. Boxes that lie where
    /// they were saved, held from below, are left at rest, so that a heap costs nothing until it is
    /// disturbed; those that hang in the air fall. Those that cannot lie where they were saved are laid in
    /// the save area, and those that find no room there either are kept as the warehouse's stock, or thrown
    /// away when empty, so that the load never leaves the solver more falling boxes than it settles. Until it
    /// ends the boxes are not saved, so that a quit meanwhile leaves the saved list as it was.
    engine::Routine LoadCardboxes();
    /// Of the last load; none before one.
    const BoxesWithoutRoom& GetBoxesWithoutRoom() const { return withoutRoom; }

private:
    void OnStart() override;
    /// Once the game is under way, how many boxes the load found no room for.
    void TellBoxesWithoutRoom() const;
    void OnNewFurniturePlaced(Furniture& furniture);
    CardboxGeneral& SpawnCardboxAt(ObjectSpawner& spawner, const engine::Template& cardboxTemplate,
                                   GeneralProduct* product, int count);
    /// A box at its saved place, or out of the world when it cannot lie there.
    engine::Ref<CardboxGeneral> RestoreCardbox(const CardboxSaveTable& record);
    /// Whether the box found room in the save area, at rest, or falling while `mayFall` lasts; one that
    /// finds none is out of the world again.
    bool PutInSaveArea(CardboxGeneral& box, CardboxHeapSorter& heap, int& mayFall) const;
    void KeepWithoutRoom(const std::vector<engine::Ref<CardboxGeneral>>& boxes);

    std::map<const ProductData*, std::vector<engine::Ref<PriceLabel>>> priceLabels;
    BoxesWithoutRoom withoutRoom;
};

}  // namespace game
