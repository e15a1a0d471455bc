#pragma once

#include <vector>

#include "game/player/player_tool.h"

namespace engine {
class LineRenderer;
}

namespace game {

class FuelType;

/// The pump's pistol in the player's hand, with its hose.
class FuelingPistolTool final : public PlayerTool {
public:
    std::vector<FuelType*> acceptableFuelTypes;
    engine::Ref<engine::Node> pistolEnd;
    engine::Ref<engine::LineRenderer> lineRenderer;

    bool Accepts(const FuelType* fuelType) const;
    /// Where the hose runs to.
    void SetSecondPoint(engine::Ref<engine::Node> point) { trackedPoint = std::move(point); }

    void StartUseAnimation() override {}
    void StopUseAnimation() override {}

private:
    /// Late, so that the hose does not trail behind the hand.
    void OnLateFrame() override;

    engine::Ref<engine::Node> trackedPoint;
};

}  // namespace game
