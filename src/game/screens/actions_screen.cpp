/*
 * Fills a fixed row of buttons from a list of actions, and hands a press to the interaction system
 * by action type. Each button keeps a pointer to its action, not a copy, so the action must
 * outlive that use.
 */
#include "game/screens/actions_screen.h"

#include "base/log.h"
#include "engine/canvas/graphics.h"
#include "engine/localization/localization.h"
#include "engine/scene/node.h"
#include "game/interaction/interaction_system.h"
#include "game/strings/localization_manager.h"

namespace game {

void ActionButton::OnCreate() {
    engine::Strings().LanguageChanged.Subscribe(this, &ActionButton::ShowName);
}

void ActionButton::Init(const ActionData& action) {
    CurrentAction = &action;
    ShowName();
}

// Also runs on a language change, which may come before the first `Init`, hence the null check.
void ActionButton::ShowName() {
    if (CurrentAction) ActionName->SetText(Localized(CurrentAction->actionName));
}

void ActionButton::PerformAction() {
    if (!CurrentAction) return;
    base::LogInfo("PRessed action {0}", CurrentAction->actionType);
    InteractionSystem::Instance()->PerformAction(CurrentAction->actionType);
}

void ActionsScreen::ShowActions(const std::optional<std::vector<const ActionData*>>& actions) {
    ActionContainer->SetActive(actions.has_value());
    if (!actions) return;
    for (std::size_t i = 0; i < ActionButtons.size(); ++i) {
        // With 5 buttons and 3 actions, buttons 0 to 2 are filled and the last two switched off.
        const bool used = i < actions->size();
        ActionButtons[i]->GetNode().SetActive(used);
        if (used) ActionButtons[i]->Init(*(*actions)[i]);
    }
}

void ActionsScreen::ShowEndDay(bool shown) {
    EndDayAction->SetActive(shown);
}

}  // namespace game
