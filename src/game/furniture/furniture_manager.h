#pragma once

#include <vector>

#include "base/event.h"
#include "game/catalogue/product_types.h"
#include "game/singleton/singleton.h"

namespace game {

class CardboxFurniture;
class CardboxGeneral;
class Furniture;
class FurnitureData;
class GymMachineData;

/// Takes furniture from its box to its place and back, and restores the placed pieces at the start.
class FurnitureManager final : public Singleton<FurnitureManager> {
public:
    /// The share of its price that an unopened box sells for.
    static constexpr float SellFurnitureCardboxPriceMultiplier = 0.75f;

    std::vector<FurnitureData*> AllFurnitureData;
    float forwardDifference = 1.2f;  ///< How far in front of the player an unpacked piece lands.

    base::Event<Furniture&> OnNewFurniturePlaced;

    static int SellFurnitureCardboxPricePercent();
    /// In whole dollars.
    static int GetSellPrice(const FurnitureData& furniture);

    /// These give null when nothing matches. Gym machines count as furniture for the first.
    FurnitureData* GetFurnitureDataById(int id) const;
    GymMachineData* GetGymMachineDataById(int id) const;
    FurnitureData* GetFurnitureByType(StorageType type) const;

    /// Restores the saved cupboards and gym machines, then rebuilds the navigation mesh.
    void SpawnFurnitureObjects();

    /// The piece jumps out of its box at `position` and into the player's hand.
    Furniture& SpawnFurnitureForPlacement(FurnitureData* data, engine::Vec3 position, CardboxFurniture& box);
    void SetFurnitureMoving(Furniture& furniture);
    void EndDragging(Furniture& furniture);
    /// Swaps the moved piece for its box.
    void PackDraggedFurniture(Furniture& furniture);
    /// False, and nothing changes, without a box.
    bool SellCurrentGrabbedFurnitureCardbox(engine::Ref<CardboxFurniture> box);

private:
    void SpawnLoadedShelves();
    void SpawnLoadedGymMachines();

    engine::Ref<CardboxGeneral> currentCardbox;  ///< The box that the piece being placed came out of.
};

}  // namespace game
