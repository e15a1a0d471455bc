/*
 * Runs one washing game at a time: StartNew resets it, RegisterProgress adds hitting time until
 * the total passes FullProgress, and Finish ends it. A new start replaces the previous car and
 * callback without calling the latter.
 */
#include "game/wash/washing_minigame_manager.h"

#include "engine/scene/time.h"
#include "game/cars/client_car.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/trade/washing_progress_ui.h"

namespace game {

void WashingMinigameManager::StartNew(ClientCar& car, std::function<void()> finished) {
    StartNew(Context{car}, std::move(finished));
}

void WashingMinigameManager::StartNew(const Context& wash, std::function<void()> finished) {
    context = wash;
    onFinish = std::move(finished);
    progress = 0;
    isRunning = true;
}

void WashingMinigameManager::RegisterProgress() {
    progress += engine::Time().delta * progressSpeed;
    RenderProgress();
    if (progress > FullProgress) Finish();
}

void WashingMinigameManager::RenderProgress() const {
    MainUi().WashingProgress->Render(progress / FullProgress);
}

void WashingMinigameManager::Finish() {
    isRunning = false;
    // `onFinish` is emptied before the call, so the callback may start a new game without losing
    // that game's callback, and a second Finish calls nothing.
    const auto finished = std::exchange(onFinish, nullptr);
    // A driver who has given up takes the car away in the middle of the game.
    if (finished && context.ClientCar) finished();
}

}  // namespace game
