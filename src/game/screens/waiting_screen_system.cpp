#include "game/screens/waiting_screen_system.h"

#include "engine/canvas/view.h"
#include "game/manager/game_manager.h"
#include "game/screens/main_ui_manager.h"

namespace game {

void WaitingScreenSystem::Show(const void* caller) {
    callers.insert(caller);
    if (callers.size() == 1) MainUi().WaitingView->Show();
}

void WaitingScreenSystem::Hide(const void* caller) {
    if (callers.erase(caller) != 0 && callers.empty()) MainUi().WaitingView->Hide();
}

}  // namespace game
