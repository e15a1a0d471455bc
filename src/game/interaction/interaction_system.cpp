// The interaction system's eye: the aim, the focus and taps.
#include "game/interaction/interaction_system.h"

#include "base/error.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/fuel_type.h"
#include "game/gym/gym_machine.h"
#include "game/interaction/layers.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/message_screen.h"
#include "game/shelving/shelf.h"
#include "game/strings/localization_manager.h"
#include "game/utility/utils.h"

namespace game {
namespace {

/// How long a message outlasts an aim that has met nothing since.
constexpr double MessageSeconds = 5;
constexpr float PressScopePerScreenWidth = 0.01f;

std::optional<engine::physics::RayHit> CastForInteractable(const engine::Ray& ray, float length) {
    return engine::physics::Raycast(ray, length, engine::MaskOf(layers::Interaction));
}

// The collider may sit on a child node, so the object is searched for upwards. The result is null
// when no parent is interactable.
engine::Ref<Interactable> OwnerOf(const engine::physics::RayHit& hit) {
    return hit.collider->GetNode().GetInParents<Interactable>();
}

// Both amounts lose their fraction: a fill of 12.9 in a capacity of 50 reads (12/50).
std::string CisternInfo(const FuelCistern& cistern) {
    return base::Format("{0} ({1}/{2})", cistern.FuelType->LocalizedName(),
                        base::TruncateToInt(cistern.FillAmount()), base::TruncateToInt(cistern.Capacity()));
}

}  // namespace

void InteractionSystem::OnCreate() {
    Singleton::OnCreate();
    for (const ActionData* action : objectActions) {
        // `emplace` keeps the first entry and reports false for a second one of the same type,
        // which makes a double definition fail at start-up instead of hiding one of the two.
        if (!actionsMap.emplace(action->actionType, action).second) {
            throw base::ArgumentException(
                base::Format("The action {0} is defined twice.", action->actionType));
        }
    }
}

void InteractionSystem::OnStart() {
    // On a screen 1920 pixels wide the pointer may stray 19.2 pixels. Until this has run, the
    // header's initial value applies.
    pressScope = engine::Screen().Size().x * PressScopePerScreenWidth;
}

// The result is not null, since OnCreate has already dereferenced each entry that it put into the
// map.
const ActionData* InteractionSystem::GetAction(ActionType type) const {
    const auto found = actionsMap.find(type);
    if (found == actionsMap.end()) {
        throw base::KeyNotFoundException(base::Format("The action {0} is not defined.", type));
    }
    return found->second;
}

void InteractionSystem::OnFrame() {
    // A locked frame leaves `toInteract` as it is, so the focus is still there when the lock is
    // lifted.
    if (inputLocked) return;
    // The focus is settled before the tap is handled, so a tap acts on what is aimed at in this
    // very frame.
    if (aimShowing) UpdateFocus();
    const engine::Pointer& pointer = engine::Input().Primary();
    if (pointer.wentDown && !Utils::IsInputOverUI()) Tap();
    if (pointer.wentUp) MainUi().EndLongClick();
}

void InteractionSystem::ShowAim(bool flag) {
    aimShowing = flag;
    RayPoint->SetActive(flag);
}

engine::Ray InteractionSystem::AimRay() const {
    return {RayStart->Position(), engine::Normalized(RayPoint->Position() - RayStart->Position())};
}

// Follows the aim each frame while it is showing. A miss ends the focus, the same object again
// changes nothing, and a new object in plain view either takes the focus or is refused.
void InteractionSystem::UpdateFocus() {
    const engine::Ray aim = AimRay();
    const auto hit = CastForInteractable(aim, InteractionDistance);
    if (!hit) {
        // A shelf stays the target when its focus ends with a tap, or with an item that is taken back.
        if (toInteract || currentShelf) {
            DropFocus();
            UpdateCurrentShelf(nullptr);
        }
        // Without this test a message that was just put up would vanish in the next frame in which
        // the aim meets nothing.
        if (CanHideMessage()) MainUi().HideInteractionInfo();
        return;
    }
    // Set for any hit on the interaction layer, even one that has no owner or lies behind an
    // obstacle.
    foundInteracted = true;
    const auto object = OwnerOf(*hit);
    if (!object || object == toInteract) return;
    // The ray ends at the object, so only what lies in front counts: for an object 5 away, a wall
    // at 3 blocks it and a wall at 8 does not.
    if (engine::physics::Raycast(aim, hit->distance, layers::Obstacles)) return;

    DropFocus();
    // A refused object does not become `toInteract`, so it is asked again in the next frame and
    // gets the focus as soon as it allows it.
    if (object->CanBeInteracted(*this)) {
        TakeFocus(*object);
    } else {
        RefuseFocus(*object);
    }
}

void InteractionSystem::DropFocus() {
    // The member is emptied before the outline is switched off, so code called from ShowOutline
    // already finds no focus.
    if (const auto previous = std::exchange(toInteract, nullptr)) previous->ShowOutline(false);
}

void InteractionSystem::TakeFocus(Interactable& object) {
    toInteract = object;
    const ActionData* action = object.GetDefaultAction(*this);
    // An object without an action still holds the focus, but ShowOutline has not marked it as
    // ready, and TapFocus by default turns its taps away.
    if (!action) return;
    object.ShowOutline(true);
    // For this action the text comes from the carried object, which knows whether it fits the
    // shelf, and not from the shelf's own label.
    if (action->actionType == ActionType::PUT_ON) {
        UpdateCurrentShelf(toInteract.As<Shelf>());
    } else {
        DescribeFocus(object, *action);
    }
}

void InteractionSystem::DescribeFocus(Interactable& object, const ActionData& action) {
    MainUIManager& ui = MainUi();
    if (const auto* cistern = dynamic_cast<FuelCistern*>(&object)) {
        ui.ShowInteractionInfo(CisternInfo(*cistern), "", false);
    } else if (auto* machine = dynamic_cast<GymMachine*>(&object)) {
        ui.ShowInteractionInfo(Localized(action.actionName), Localized("TAP_TO_CHANGE_PRICE"), false);
        ui.BottomMessageScreen->SetGymMachine(machine);
    } else {
        ui.ShowInteractionInfo(Localized(action.actionName), "", false);
    }
}

void InteractionSystem::RefuseFocus(Interactable& object) {
    UpdateCurrentShelf(nullptr);
    if (!object.ShouldDisplayLongClickInteractionHint()) {
        MainUi().HideInteractionInfo();
    } else if (const ActionData* action = object.GetDefaultAction(*this)) {
        MainUi().ShowInteractionInfo(Localized(action->actionName), "", false);
    }
}

// The shelf is recorded even with empty hands. Buttons and text are refreshed only for a carried
// object other than furniture, since what it offers can depend on the shelf.
void InteractionSystem::UpdateCurrentShelf(engine::Ref<Shelf> shelf) {
    currentShelf = std::move(shelf);
    if (!currentGrabbedObject || currentGrabbedObject.As<Furniture>()) return;
    MainUi().ShowAvailableActions(currentGrabbedObject->GetAvailableActions(*this));
    MainUi().ShowInteractionInfo(currentGrabbedObject->GetInfo(*this), "", false);
}

engine::Ref<Interactable> InteractionSystem::ReachedByTap(engine::Vec2 point) const {
    // Taps without aim pass through walls, and the washing gun is worked by holding the pointer down.
    if (!toInteract && (currentGrabbedObject || ThePlayer().CurrentTool())) return nullptr;
    const auto hit = CastForInteractable(PlayerCamera->ScreenPointToRay(point), InteractionDistance);
    if (!hit) return nullptr;
    const auto object = OwnerOf(*hit);
    // While something is focused, a tap on any other object does nothing.
    if (toInteract) return object == toInteract ? object : nullptr;
    return object && object->canInteractWithoutAim ? object : nullptr;
}

void InteractionSystem::Tap() {
    const auto object = ReachedByTap(engine::Input().Primary().position);
    if (!object) return;
    if (object == toInteract) {
        base::LogInfo("Perform interact on interactable!");
        TapFocus();
    } else {
        object->OnInteraction(*this);
        // The interaction may have removed the object, so the reference is tested again before
        // use.
        if (object) object->ShowOutline(false);
    }
}

void InteractionSystem::TapFocus() {
    base::LogInfo("Has proper object!");
    // A copy is needed because the interaction can empty `toInteract`: picking up a GrabbedObject
    // leads to GrabObject, which drops the focus.
    const auto object = toInteract;
    if (!object->IsReadyForInteraction(*this) || !object->CanInteract) return;
    base::LogInfo("Ready for interaction");
    object->OnInteraction(*this);
    if (!object) return;
    object->ShowOutline(false);
    // Giving up the focus lets the next frame take it afresh. An object that keeps it has just
    // lost its ready mark, so by default further taps are ignored until the aim has left it and
    // come back.
    if (object->autoLoseFocusOnInteraction) {
        toInteract = nullptr;
    } else {
        MainUi().HideInteractionInfo();
    }
}

void InteractionSystem::HandleLongClicked(Interactable& object) {
    if (!dynamic_cast<Furniture*>(&object)) return;
    if (currentGrabbedObject) {
        base::LogInfo("Checking grabbed: {0}", currentGrabbedObject->GetNode().Name());
        return;
    }
    base::LogInfo("Checking grabbed...");
    base::LogInfo("Checking grabbed ok");
    // Goes straight to the object, without the readiness tests that TapFocus makes.
    object.OnInteraction(*this);
    DropFocus();
}

void InteractionSystem::UpdateToolActive() {
    PlayerObject& player = ThePlayer();
    // The old tool goes first, so no focus, or an action other than these two, leaves the hand
    // without a tool.
    player.HideCurrentTool();
    const ActionData* action = toInteract ? toInteract->GetDefaultAction(*this) : nullptr;
    if (!action) return;
    if (action->actionType == ActionType::REPAIR) player.ShowTool<WrenchTool>();
    if (action->actionType == ActionType::CLEAN) player.ShowTool<SprayTool>();
}

void InteractionSystem::ResetForNewMessage() {
    foundInteracted = false;
    messageTime = engine::Time().now;
}

bool InteractionSystem::CanHideMessage() const {
    // A message put up at second 100 stays until second 105, unless the aim meets something
    // earlier.
    return foundInteracted || engine::Time().now - messageTime >= MessageSeconds;
}

}  // namespace game
