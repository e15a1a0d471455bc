#pragma once

#include "game/screens/base_ui_screen.h"

namespace game {

/// Asks a new player to look round and to walk, then starts the tutorial.
class ControlsTutorialScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Node> MoveScreen;
    engine::Ref<engine::Node> DragScreen;
    engine::Ref<engine::Node> MoveCheckmark;
    engine::Ref<engine::Node> DragCheckmark;
    float infoTime = 1;  ///< Seconds from the first drag to its tick, and from both ticks to the end.

    void Show() override;

private:
    engine::Routine TeachControls();
    engine::Routine TeachLooking();
    engine::Routine TeachWalking();
};

}  // namespace game
