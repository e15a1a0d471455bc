/*
 * Stretches the hose line from the pistol's end to the tracked point in each late frame, and hides
 * it while no point is set.
 */
#include "game/fuel/fueling_pistol_tool.h"

#include <algorithm>

#include "engine/render/effects.h"

namespace game {

bool FuelingPistolTool::Accepts(const FuelType* fuelType) const {
    return std::ranges::count(acceptableFuelTypes, fuelType) > 0;
}

void FuelingPistolTool::OnLateFrame() {
    lineRenderer->SetEnabled(static_cast<bool>(trackedPoint));
    if (!trackedPoint) return;
    lineRenderer->from = pistolEnd->Position();
    lineRenderer->to = trackedPoint->Position();
}

}  // namespace game
