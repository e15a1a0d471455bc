/*
 * Carries a piece of furniture through a move. StartMoving marks it as grabbed and passes it to
 * FurnitureManager, which ties it to the player and calls back ShowForPlacing. During the preview
 * its colliders are triggers: contacts and wall checks settle canPlace, which picks both the
 * preview material and the actions on offer. SetOnPlace undoes the preview and saves, while
 * packing destroys the piece.
 */
#include "game/furniture/furniture.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/interaction/layers.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/utility/looks.h"

namespace game {
namespace {

constexpr float CheckHeight = 1;
constexpr float FarthestWall = 100;
/// Contacts come and go between physics steps; this keeps the preview from flickering.
constexpr double ClearSeconds = 0.2;
constexpr float QuarterTurn = 90;
constexpr float TurnSeconds = 0.3f;

}  // namespace

engine::Pose Furniture::StandingPose() const {
    const engine::Node& node = GetNode();
    // poseBeforeMove outlives the move, so it counts only while the piece is grabbed.
    return grabbed && poseBeforeMove ? *poseBeforeMove : engine::Pose{node.Position(), node.Rotation()};
}

void Furniture::StartMoving() {
    // A second call would overwrite poseBeforeMove with the pose in the player's hand.
    if (grabbed) return;
    // A save made meanwhile keeps the piece where it stood, not in the air before the player.
    poseBeforeMove = engine::Pose{GetNode().Position(), GetNode().Rotation()};
    ReadyForInteraction = false;
    CanInteract = false;
    grabbed = true;
    InteractionSystem::Instance()->GrabObject(*this, false, false);
    FurnitureManager::Instance()->SetFurnitureMoving(*this);
}

void Furniture::ShowForPlacing() {
    // Must come before SetPreviewing, which sets checkingStay. If a preview is already running,
    // new savers would take the preview material for the original.
    if (!checkingStay) RememberMaterials();
    SetPreviewing(true);
    // Kinematic and without gravity, the body follows the player and isn't pushed about. It stays
    // on the piece, so later moves find it here.
    if (!GetNode().Get<engine::RigidBody>()) {
        auto& body = GetNode().Add<engine::RigidBody>();
        body.SetKinematic(true);
        body.SetUseGravity(false);
    }
    // Called directly because SetCanPlace shows nothing unless the value changes, and canPlace may
    // still hold the right value from an earlier move.
    ShowCanPlace();
}

void Furniture::SetOnPlace() {
    // Cleared before the save below, so that StandingPose gives the new pose and not the one
    // before the move.
    grabbed = false;
    // A turn still under way is finished at once; otherwise the piece would be saved at an angle
    // between two quarter turns.
    if (turning.IsActive()) {
        turning.Kill();
        GetNode().SetEulerAngles({0, *newAngle, 0});
    }
    SetPreviewing(false);
    RestoreMaterials();
    FurnitureManager::Instance()->EndDragging(*this);
    SaveData(true);
}

void Furniture::SetPreviewing(bool previewing) {
    checkingStay = previewing;
    for (const auto& hint : PlacingHintRenderers) hint->SetEnabled(previewing);
    for (const auto& collider : GetNode().GetAllInChildren<engine::Collider>())
        collider->SetTrigger(previewing);
}

// Anew at each move, since the items and price tags on the piece change in between.
void Furniture::RememberMaterials() {
    for (const auto& renderer : GetNode().GetAllInChildren<engine::MeshRenderer>()) {
        // The hints keep their own material during the preview.
        if (std::count(PlacingHintRenderers.begin(), PlacingHintRenderers.end(), renderer) > 0) continue;
        rends.emplace_back(GetNode().Add<MaterialSaver>())->Init(renderer);
    }
}

void Furniture::RestoreMaterials() {
    // Emptying rends first leaves the next move to start with a fresh list.
    for (const auto& saver : std::exchange(rends, {})) {
        saver->RestoreOriginal();
        saver->Destroy();
    }
}

void Furniture::OnTriggerStay(engine::Collider& other) {
    const engine::Node& touched = other.GetNode();
    // The floor and the piece's own child nodes don't count as obstacles.
    if (!checkingStay || touched.Layer() == layers::Floor || touched.IsUnder(GetNode())) return;
    SetCanPlace(false);
    lastStayTime = engine::Time().now;
}

void Furniture::OnPhysicsStep() {
    if (!checkingStay) return;
    // Missing walls forbid placing at once, but a contact wears off with time: after a last touch
    // at 10.0 s the piece is still blocked at 10.1 s and free at 10.3 s.
    if (!CheckInsideShop()) {
        SetCanPlace(false);
    } else if (engine::Time().now - lastStayTime > ClearSeconds) {
        SetCanPlace(true);
    }
}

bool Furniture::CheckInsideShop() const {
    const engine::Vec3 origin = GetNode().Position() + engine::axis::Up * CheckHeight;
    // These are the world's axes, not the piece's, so turning it doesn't change the result. Each
    // of the three rays must hit a wall within FarthestWall; the fourth side isn't tested.
    const std::array directions{engine::axis::Forward, -engine::axis::Right, engine::axis::Right};
    return std::ranges::all_of(directions, [origin](engine::Vec3 direction) {
        return engine::physics::Raycast({origin, direction}, FarthestWall, engine::MaskOf(layers::Wall))
            .has_value();
    });
}

void Furniture::SetCanPlace(bool value) {
    // Physics steps call this over and over, so the materials and the action list are refreshed
    // only on a change.
    if (std::exchange(canPlace, value) != value) ShowCanPlace();
}

void Furniture::ShowCanPlace() {
    const Environment& environment = *Environment::Instance();
    ChangeMaterial(canPlace ? environment.PlacingFurnitureMaterial
                            : environment.PlacingFailFurnitureMaterial);
    MainUi().ShowAvailableActions(GetAvailableActions(*InteractionSystem::Instance()));
}

void Furniture::ChangeMaterial(const engine::MaterialPtr& material) {
    for (const auto& saver : rends) saver->SetNewMaterial(material);
}

ActionList Furniture::GetAvailableActions(InteractionSystem& system) {
    if (!grabbed) return {};
    // A copy, so that PLACE isn't added to RotateActions itself.
    ActionList actions = RotateActions;
    if (canPlace) actions.push_back(system.GetAction(ActionType::PLACE));
    return actions;
}

void Furniture::PerformAction(ActionType type) {
    if (type == ActionType::ROTATE_RIGHT) Rotate(QuarterTurn);
    if (type == ActionType::ROTATE_LEFT) Rotate(-QuarterTurn);
    // Packing destroys this piece, so nothing after this line may touch its members.
    if (type == ActionType::PACK) FurnitureManager::Instance()->PackDraggedFurniture(*this);
}

void Furniture::Rotate(float degrees) {
    // Adds to the target, not to the yaw reached so far: two quick right turns from yaw 0 aim at
    // 90 and then 180, even if the first is unfinished.
    newAngle = newAngle.value_or(GetNode().EulerAngles().y) + degrees;
    turning.Kill();
    turning = engine::tween::RotateEuler(GetNode(), {0, *newAngle, 0}, TurnSeconds);
}

}  // namespace game
