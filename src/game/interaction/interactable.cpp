/*
 * Runs a press on an object from the first touch to its outcome, and keeps the object's outline.
 * OnInteraction either acts at once or starts a timed press, which PressWatcher then advances
 * frame by frame through CheckLongClick. `checkingLongClick` is true for as long as the press is
 * undecided, and CanBeInteracted refuses the object meanwhile.
 */
#include "game/interaction/interactable.h"

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/interaction/interaction_system.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace game {

/// Comes with the first timed press, so that the thousands of things that nobody presses need no frame hook.
class Interactable::PressWatcher final : public engine::Component {
public:
    explicit PressWatcher(Interactable& pressed) : pressed(pressed) {}

private:
    void OnFrame() override {
        if (pressed && pressed->IsEnabled()) pressed->CheckLongClick();
    }

    engine::Ref<Interactable> pressed;
};

void Interactable::ShowOutline(bool flag) {
    ReadyForInteraction = flag;
    ShowOutlineImpl(flag);
}

void Interactable::ShowOutlineImpl(bool flag) {
    ReadyForInteraction = flag;
    if (!needOutline) return;
    engine::Node& outlined = ToOutline ? *ToOutline : GetNode();
    // The outline is looked up once and then kept, so a changed `ToOutline` counts only after the
    // old outline has been destroyed.
    if (!outline) outline = outlined.Get<engine::Outline>();
    // Hiding never creates an outline; an object that has none is simply left alone.
    if (!outline && flag) outline = outlined.Add<engine::Outline>();
    if (!outline) return;

    if (DestroyOutlineEachTime && !flag) {
        outline->DestroyNow();
    } else {
        outline->SetEnabled(flag);
    }
}

const ActionData* Interactable::GetDefaultAction(InteractionSystem& system) {
    return system.GetAction(defaultAction);
}

ActionList Interactable::GetAvailableActions(InteractionSystem& system) {
    return {system.GetAction(defaultAction)};
}

bool Interactable::CanBeInteracted(InteractionSystem& system) {
    return CanInteract && !checkingLongClick && !system.GetGrabbedObject();
}

void Interactable::OnInteraction(InteractionSystem& system) {
    if (interactionOnMouseUp) {
        ReadyForInteraction = false;
        StartLongClickCheck();
    } else {
        Interaction(system);
    }
}

void Interactable::Interaction(InteractionSystem& system) {
    OnInteractionDone.Raise();
    OnInteractionAction(system);
}

void Interactable::StartLongClickCheck() {
    // The watcher stays on the node after the press, and later presses use it again.
    if (!pressWatcher) pressWatcher = GetNode().Add<PressWatcher>(*this);
    clickTime = 0;
    checkingLongClick = true;
    startClickPos = engine::Input().Primary().position;
    if (SupportsLongClick()) MainUi().StartLongClick();
}

void Interactable::CheckLongClick() {
    if (!checkingLongClick) return;
    const engine::Pointer& pointer = engine::Input().Primary();
    if (pointer.wentUp) {
        EndPress();
    } else if (pointer.held) {
        HoldPress(pointer.position);
    }
}

void Interactable::EndPress() {
    // Cleared before the action runs, so that the object no longer counts as being pressed while
    // its handlers work.
    checkingLongClick = false;
    if (interactionOnMouseUp) {
        Interaction(*InteractionSystem::Instance());
    } else if (clickTime > 0) {
        LongClickEndBeforeFire(clickTime);
    }
}

void Interactable::HoldPress(engine::Vec2 pointer) {
    // The distance is measured from where the press began, not from the last frame, so slow
    // drifting adds up.
    const bool strayed = glm::distance(pointer, startClickPos) > InteractionSystem::Instance()->PressScope();
    if (!strayed) {
        clickTime += engine::Time().delta;
        // With the default limit of 1.5 seconds, a press held for 0.75 fills half the ring.
        if (clickTime < longClickTime) return MainUi().UpdateLongClick(clickTime / longClickTime);
    }
    // From here on CheckLongClick ignores the release that follows, so a press that strayed or ran
    // its full time does not also count as a tap.
    checkingLongClick = false;
    MainUi().EndLongClick();
    if (strayed) {
        LongClickEndBeforeFire(clickTime);
    } else {
        HandleLongClick();
    }
}

}  // namespace game
