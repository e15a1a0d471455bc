#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "game/interaction/grabbed_object.h"
#include "game/save/savable.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class FurnitureData;
class MaterialSaver;

/// Equipment that the player places freely in the shop. While it is moved it shows green where it may stand.
class Furniture : public GrabbedObject, public ISavable {
public:
    static constexpr int NeverSaved = -1;

    std::vector<engine::Ref<engine::MeshRenderer>> PlacingHintRenderers;  ///< Shown only while moving.
    ActionList RotateActions;

    /// The piece's place in the save.
    int FurnitureId() const { return furnitureId; }
    void SetFurnitureId(int id) { furnitureId = id; }
    game::FurnitureData* FurnitureData() const { return furnitureData; }
    void SetFurnitureData(game::FurnitureData* data) { furnitureData = data; }

    /// Where it stands; while it is being moved, where it stood before, which is what a save keeps. A piece
    /// that has never been placed stands where it is.
    engine::Pose StandingPose() const;

    void BlockCanInteract() { CanInteract = false; }
    /// The piece has just come out of its box.
    virtual void OnSpawnedForPlacement() {}
    /// Takes it into the hand, unless it is there.
    void StartMoving();
    void ShowForPlacing();
    bool CanPlace() const { return canPlace; }
    /// Whether the shop's walls are behind it and to both sides.
    bool CheckInsideShop() const;
    /// Leaves it where it stands and saves it.
    virtual void SetOnPlace();

    void OnInteractionAction(InteractionSystem&) override { StartMoving(); }
    ActionList GetAvailableActions(InteractionSystem& system) override;
    void PerformAction(ActionType type) override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void OnPhysicsStep() override;
    void RememberMaterials();
    void RestoreMaterials();
    void SetPreviewing(bool previewing);
    void SetCanPlace(bool value);
    void ShowCanPlace();
    void ChangeMaterial(const engine::MaterialPtr& material);
    void Rotate(float degrees);

    game::FurnitureData* furnitureData = nullptr;
    int furnitureId = NeverSaved;
    std::optional<engine::Pose> poseBeforeMove;
    std::vector<engine::Ref<MaterialSaver>> rends;
    bool checkingStay = false;
    bool canPlace = true;
    double lastStayTime = 0;        ///< When it last touched anything but the floor.
    std::optional<float> newAngle;  ///< The yaw it is turning to.
    engine::Tween turning;
};

}  // namespace game
