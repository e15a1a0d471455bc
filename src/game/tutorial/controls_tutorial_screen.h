#pragma once

#include <string_view>

#include "game/screens/base_ui_screen.h"

namespace engine {
class LocalizedLabel;
}

namespace game {

/// Asks a new player to look round and to walk, then starts the tutorial.
class ControlsTutorialScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Node> MoveScreen;
    engine::Ref<engine::Node> DragScreen;
    engine::Ref<engine::Node> MoveCheckmark;
    engine::Ref<engine::Node> DragCheckmark;
    engine::Ref<engine::LocalizedLabel> LookHow;  ///< Says how the layout in force turns the view.
    float infoTime = 1;  ///< Seconds from the first drag to its tick, and from both ticks to the end.

    static constexpr std::string_view LookByDragging = "LESSON_LOOK_HOW";
    static constexpr std::string_view LookWithTheStick = "LESSON_LOOK_HOW_STICK";

    void Show() override;

protected:
    void OnCreate() override;

private:
    void ExplainLooking(bool dragging);
    engine::Routine TeachControls();
    engine::Routine TeachLooking();
    engine::Routine TeachWalking();
};

}  // namespace game
