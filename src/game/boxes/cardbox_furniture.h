#pragma once

#include "game/boxes/cardbox_general.h"

namespace game {

class FurnitureData;

/// A box with one piece of furniture or one gym machine. Opening it starts placing the piece.
class CardboxFurniture final : public CardboxGeneral {
public:
    FurnitureData* CurrentFurnitureData() const { return currentFurnitureData; }

    /// A `number` of 0 gives an empty box.
    void Init(GeneralProduct* product, int number) override;
    ProductType GetProductType() const override { return ProductType::Furniture; }
    GeneralProduct* GetProductData() const override;
    int GetProductsNumber() const override { return hasFurniture ? 1 : 0; }
    void Open() override;
    /// Drops the box after a delay, if it is still carried then.
    engine::Routine ScheduledLeave(float seconds);

    std::string GetInfo(InteractionSystem& system) override;
    ActionList GetAvailableActions(InteractionSystem& system) override;
    void PerformAction(ActionType type) override;

private:
    engine::Routine Unpack();

    FurnitureData* currentFurnitureData = nullptr;
    bool hasFurniture = true;
    engine::RoutineHandle unpacking;
};

}  // namespace game
