/*
 * Completes a tutorial step on a click. Each `Watch` picks its controls and hands them to
 * `WatchClicks`, which subscribes to them and may show the pointing hand; `HandleDone` ends both.
 */
#include "game/tutorial/button_objectives.h"

#include "base/log.h"
#include "engine/canvas/view.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void ClickObjective::WatchClicks(const std::vector<engine::Ref<engine::Button>>& buttons, int indexToFocus,
                                 const char* logLine) {
    for (const auto& button : buttons) {
        // Owned by `watching`, so renewing it in `PlayerObjective::HandleDone` drops these
        // subscriptions.
        button->Clicked.Subscribe(&watching, [this, logLine] {
            base::LogInfo(logLine);
            Finish();
        });
    }
    // `NoHand`, or an index past the end, shows no hand.
    if (indexToFocus >= 0 && indexToFocus < std::ssize(buttons)) {
        TutorialManager::Instance()->ShowGuiHand(buttons[indexToFocus]->GetNode(), HandShift, HandRotation);
    }
}

void ClickObjective::HandleDone() {
    PlayerObjective::HandleDone();
    TutorialManager::Instance()->HideGuiHand();
}

void PressButtonObjective::Watch() {
    WatchClicks(ButtonsToCheck, ButtonIndexToFocus, "Button clicked tutorial");
}

void PressNamedButtonsObjective::Watch() {
    // Collected afresh on each activation, replacing whatever the list held.
    ButtonsToCheck = parent->GetAllInChildren<engine::Button>();
    std::erase_if(ButtonsToCheck,
                  [this](const auto& button) { return !button->GetNode().Name().starts_with(ButtonsName); });
    PressButtonObjective::Watch();
}

void PressTabObjective::Watch() {
    WatchClicks({TabsToCheck.begin(), TabsToCheck.end()}, TabIndexToFocus, "Tab clicked tutorial");
}

}  // namespace game
