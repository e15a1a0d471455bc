// The interaction system's hand: carrying, the action buttons and the seat at the counter.
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/boxes/cardbox.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/environment/environment.h"
#include "game/environment/object_spawner.h"
#include "game/furniture/furniture.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/shelving/shelf.h"
#include "game/sound/sound_engine.h"

namespace game {
namespace {

/// Half the depth of the largest box, and a little more.
constexpr float ReleaseClearance = 0.25f;

/// Carried things pass through walls, and one let go on the far side could be out of reach for good.
void KeepOnThisSide(engine::Node& carried, engine::Vec3 eye) {
    // Looks from the eye towards the object and a little beyond it. With a wall 2 away and the
    // object at 2.1, the ray is 2.35 long and hits at 2; seen head-on, the object is moved back to
    // 1.75.
    const engine::Ray ray{eye, engine::Normalized(carried.Position() - eye)};
    const float reach = glm::distance(eye, carried.Position()) + ReleaseClearance;
    const auto hit =
        engine::physics::Raycast(ray, reach, engine::AllLayers, engine::physics::Triggers::Ignore);
    // The offset follows the surface's normal, not the ray, so the object keeps its clearance even
    // when the wall is met at a slant.
    if (hit) carried.SetPosition(ray.PointAt(hit->distance) + hit->normal * ReleaseClearance);
}

}  // namespace

engine::Ref<CardboxGeneral> InteractionSystem::GetGrabbedCardbox() const {
    return currentGrabbedObject.As<CardboxGeneral>();
}

void InteractionSystem::GrabObject(GrabbedObject& object, bool defaultGrabHandling, bool instantMove) {
    // The old object is let go completely, its event included, before the new one is taken.
    // Grabbing the object already held does not drop it.
    if (currentGrabbedObject && currentGrabbedObject != &object) LeaveGrabbed(*currentGrabbedObject);
    // What took the focus with empty hands may not be used with full ones.
    DropFocus();
    if (defaultGrabHandling) {
        engine::Node& node = object.GetNode();
        // The parent is set first, because the shift and the rotation below are relative to the
        // hand.
        node.SetParent(GrabPosition.Get());
        if (instantMove) {
            node.SetLocalPosition(object.GetGrabShift());
            node.SetLocalRotation({});
        } else {
            // The move goes on after this method has returned, for `grabTime` seconds, so the
            // object counts as carried before it reaches the hand.
            engine::tween::LocalMove(node, object.GetGrabShift(), grabTime);
            engine::tween::LocalRotate(node, {}, grabTime);
        }
    }
    // Set before the calls below, so that whatever they reach already finds the object in the
    // hand.
    currentGrabbedObject = object;
    MainUi().ShowAvailableActions(object.GetAvailableActions(*this));
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::PICK_UP);
    OnObjectGrabbed.Raise(object);
}

void InteractionSystem::ThrowGrabbedObject() {
    if (!currentGrabbedObject) return;
    ThePlayer().HandleThrow();
    // The sum is not normalised, so the push depends on the aim. A level aim gives a length of
    // about 1.41, which the default strength of 200 turns into about 283; aiming higher throws
    // harder.
    Release(AimRay().direction + engine::axis::Up);
    MainUi().ShowAvailableActions({});
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::THROW);
}

void InteractionSystem::LeaveGrabbed(GrabbedObject& object) {
    // The zero direction means no push. An object that is not the one carried is left untouched.
    if (currentGrabbedObject == &object) Release({});
}

// Needs an object in the hand; both callers test for it.
void InteractionSystem::Release(engine::Vec3 direction) {
    engine::Node& node = currentGrabbedObject->GetNode();
    // The pick-up may still be pulling it to the origin of whatever its parent is.
    engine::tween::Kill(node);
    node.SetParent(&Environment::Instance()->CardboxSpawner->GetNode());
    KeepOnThisSide(node, RayStart->Position());
    // Must follow the wall test, because ThrowAway switches the collider back on, and a ray
    // against all layers could then hit the object itself. It must also come before ResetGrabbed,
    // which empties the reference.
    currentGrabbedObject->ThrowAway(direction);
    ResetGrabbed();
}

void InteractionSystem::ResetGrabbed() {
    // The hand is emptied before the event is raised, so a listener that asks for the grabbed
    // object gets none and may grab another.
    OnGrabbedThrowed.Raise(std::exchange(currentGrabbedObject, nullptr));
    MainUi().HideInteractionInfo();
}

void InteractionSystem::PerformAction(ActionType type) {
    // Listeners hear of the action before it is carried out, and also when nothing below handles
    // it.
    OnActionDone.Raise(type);
    // A carried object comes first: LEAVE then goes to the object and does not end the stay at the
    // counter.
    if (currentGrabbedObject) {
        PerformCarriedAction(type);
    } else if (type == ActionType::LEAVE && currentCheckout) {
        LeaveCheckout();
    }
}

void InteractionSystem::PerformCarriedAction(ActionType type) {
    switch (type) {
        case ActionType::THROW: return ThrowGrabbedObject();
        case ActionType::OPEN: return OpenOrCloseCarried(true);
        case ActionType::CLOSE: return OpenOrCloseCarried(false);
        case ActionType::PLACE:
            if (const auto furniture = currentGrabbedObject.As<Furniture>())
                return PlaceFurniture(*furniture);
            return PlaceOnShelf();
        default: return currentGrabbedObject->PerformAction(type);
    }
}

void InteractionSystem::OpenOrCloseCarried(bool open) {
    const auto box = currentGrabbedObject.As<IOpenable>();
    // Things that cannot be opened ignore both buttons, without a sound.
    if (!box) return;
    if (open) {
        box->Open();
    } else {
        box->Close();
    }
    // The list is asked for again, since opening or closing can change what the object offers.
    MainUi().ShowAvailableActions(currentGrabbedObject->GetAvailableActions(*this));
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::OPEN);
}

void InteractionSystem::PlaceFurniture(Furniture& furniture) {
    // Furniture does not pass through Release: it gets no push, no new parent and no wall test.
    furniture.SetOnPlace();
    ResetGrabbed();
    MainUi().ShowAvailableActions({});
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::DROP);
    GameManager::Instance()->ShowInterstitialWithoutChecks();
}

void InteractionSystem::PlaceOnShelf() {
    if (!currentShelf) return;
    // A refusal ends the attempt with its reason on the screen; nothing is moved, saved or played.
    if (const auto refusal = currentGrabbedObject->GetCanPlaceInfo(*currentShelf)) {
        MainUi().ShowInteractionInfo(*refusal, "", false);
        return;
    }
    currentGrabbedObject->PlaceItem(*currentShelf);
    // No file may hold the item both on its shelf and in its box.
    Environment::Instance()->SaveCardboxes(false);
    MainUi().ShowInteractionInfo(currentGrabbedObject->GetInfo(*this), "", false);
    SoundEngine::Instance()->PlayPlayerEffect(PlayerEffect::PUT_ON_SHELF);
    // Comes last because opening the price editor can hide the line that was shown above.
    TryShowPriceEdit();
}

void InteractionSystem::TryShowPriceEdit() {
    const auto box = currentGrabbedObject.As<Cardbox>();
    // The price is asked for only once the box is empty, so the editor does not interrupt the
    // player while there is more to put on the shelf.
    if (!box || box->HasProducts()) return;
    // The cast gives null for contents of another kind, which then get no price editor.
    auto* product = dynamic_cast<ProductData*>(box->GetProductData());
    if (product && !product->HasAvailablePrice()) GameManager::Instance()->ShowPriceChangeLabel(product);
}

void InteractionSystem::SetCurrentCheckout(Checkout& checkout) {
    currentCheckout = checkout;
    // A focus left over from before would swallow every tap, since the seated player no longer aims.
    DropFocus();
    ShowAim(false);
    MainUi().HideInteractionInfo();
}

bool InteractionSystem::CanScanProduct(engine::Ref<Checkout> checkout) const {
    return checkout && checkout->PlayerInCheckout();
}

void InteractionSystem::LeaveCheckout() {
    // Needs a current checkout, which PerformAction has tested. The member is cleared before Leave
    // runs, so code called from there already sees the player as no longer seated.
    std::exchange(currentCheckout, nullptr)->Leave();
    ShowAim(true);
    MainUi().ShowAvailableActions({});
}

}  // namespace game
