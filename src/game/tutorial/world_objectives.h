#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/tutorial/player_objective.h"

namespace game {

class Interactable;

/// Wait until a component of some class is active under a node.
class HasObjectsOfType final : public PlayerObjective {
public:
    engine::Ref<engine::Node> Parent;
    std::string TypeName = "Cardbox";
    float timeoutCheck = 0.3f;  ///< Seconds between two looks.

    void HandleDone() override;

private:
    void Watch() override;
    engine::Routine KeepLooking();

    engine::RoutineHandle checking;
};

/// Tap one of some objects. An arrow hangs over the first.
class InteractObjective : public PlayerObjective {
public:
    std::vector<engine::Ref<Interactable>> InteractObjects;  ///< With none the step passes at once.
    engine::Vec3 ArrowPosDiff{0, 0.2f, 0};
    bool ShowArrow = true;
    bool ForceUseTargetTransformPosition = false;  ///< Otherwise the arrow starts from the top of the model.

    void HandleDone() override;
    engine::Vec3 GetArrowPos(const engine::Node& target) const;

protected:
    void Watch() override;

private:
    bool IsAlreadyMet() const override { return InteractObjects.empty(); }
};

/// Tap any object of some class under a node.
class InteractableOfType final : public InteractObjective {
public:
    engine::Ref<engine::Node> Parent;
    std::string TypeName = "Cardbox";

private:
    void Watch() override;
};

}  // namespace game
