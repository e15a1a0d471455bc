#pragma once

#include <string>

#include "base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/interaction/action_data.h"

namespace engine {
class Outline;
}

namespace game {

class InteractionSystem;

/// Something the player can aim at and tap. It needs a collider on the interaction layer, at or under its
/// node.
class Interactable : public engine::Component {
public:
    ActionType defaultAction = ActionType::PICK_UP;
    bool needOutline = true;
    bool canInteractWithoutAim = false;  ///< A tap works even when the object is not the focus.
    bool autoLoseFocusOnInteraction = true;
    bool interactionOnMouseUp = false;  ///< The tap acts on release, so a drag that turns the view is no tap.
    float longClickTime = 1.5f;
    engine::Ref<engine::Node> ToOutline;  ///< The object's own node when left empty.
    bool DestroyOutlineEachTime = false;  ///< For an object whose `ToOutline` changes.

    bool ReadyForInteraction = false;  ///< Set while the object is focused.
    bool CanInteract = true;

    /// Raised just before the object's action runs.
    base::Event<> OnInteractionDone;

    bool AutoLoseFocusOnInteraction() const { return autoLoseFocusOnInteraction; }
    bool CanInteractWithoutAim() const { return canInteractWithoutAim; }
    ActionType DefaultAction() const { return defaultAction; }

    /// Also sets `ReadyForInteraction`.
    void ShowOutline(bool flag);
    virtual void ShowOutlineImpl(bool flag);

    /// The line shown while the object is carried.
    virtual std::string GetInfo(InteractionSystem&) { return {}; }
    /// Null for none: the object then gets neither outline nor label.
    virtual const ActionData* GetDefaultAction(InteractionSystem& system);
    virtual ActionList GetAvailableActions(InteractionSystem& system);
    virtual bool CanBeInteracted(InteractionSystem& system);
    virtual bool IsReadyForInteraction(InteractionSystem&) { return ReadyForInteraction; }

    /// A tap has begun.
    virtual void OnInteraction(InteractionSystem& system);
    /// Raises `OnInteractionDone` and runs the action.
    void Interaction(InteractionSystem& system);
    virtual void OnInteractionAction(InteractionSystem& system) = 0;

    /// Whether a timed press shows the hold ring.
    virtual bool SupportsLongClick() { return false; }
    /// Whether the default action's label shows even while the object cannot be focused.
    virtual bool ShouldDisplayLongClickInteractionHint() { return false; }
    void StartLongClickCheck();
    virtual void HandleLongClick() {}
    /// A timed press was released or dragged away too early.
    virtual void LongClickEndBeforeFire(float /*heldSeconds*/) {}

protected:
    engine::Ref<engine::Outline> outline;

private:
    class PressWatcher;

    void CheckLongClick();
    void EndPress();
    void HoldPress(engine::Vec2 pointer);

    engine::Ref<engine::Component> pressWatcher;
    bool checkingLongClick = false;
    float clickTime = 0;
    engine::Vec2 startClickPos;
};

}  // namespace game
