#include "game/screens/waiting_screen_system.h"

#include "engine/canvas/view.h"
#include "game/input/player_input_system.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace game {
namespace {

void Cover(bool covered) {
    engine::View& view = *MainUi().WaitingView;
    if (covered) {
        view.Show();
    } else {
        view.Hide();
    }
    // The view stops only the pointer, and the game runs on behind it.
    PlayerInputSystem::Instance()->HandleInputs(!covered);
}

}  // namespace

void WaitingScreenSystem::Show(const void* caller) {
    callers.insert(caller);
    if (callers.size() == 1) Cover(true);
}

void WaitingScreenSystem::Hide(const void* caller) {
    if (callers.erase(caller) != 0 && callers.empty()) Cover(false);
}

}  // namespace game
