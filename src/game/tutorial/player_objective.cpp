/*
 * Runs a step from activation to at most one notice to the tutorial.
 */
#include "game/tutorial/player_objective.h"

#include "game/strings/localization_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void PlayerObjective::SetActive() {
    watching.RenewLifetime();
    Watch();
    // What was met beforehand may raise no further event.
    if (IsAlreadyMet()) Finish();
}

void PlayerObjective::HandleDone() {
    watching.RenewLifetime();
}

std::string PlayerObjective::GetDesctiption() const {
    return Localized(description);
}

void PlayerObjective::Finish() {
    // `std::exchange` returns the old flag, so later calls do nothing.
    if (!std::exchange(stepCompleted, true)) TutorialManager::Instance()->NotifyObjetiveChanged();
}

}  // namespace game
