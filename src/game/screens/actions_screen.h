#pragma once

#include <optional>
#include <vector>

#include "game/screens/base_ui_screen.h"

namespace game {

struct ActionData;

/// A button of the action bar, labelled with the action that it performs.
class ActionButton final : public engine::Component {
public:
    engine::Ref<engine::Label> ActionName;
    const ActionData* CurrentAction = nullptr;

    void Init(const ActionData& action);
    void PerformAction();

private:
    void OnCreate() override;
    void ShowName();
};

/// The full screen of normal play: the action bar and the end-day button.
class ActionsScreen final : public BaseUIScreen {
public:
    engine::Ref<engine::Node> ActionContainer;
    std::vector<engine::Ref<ActionButton>> ActionButtons;  ///< In screen order.
    engine::Ref<engine::Node> EndDayAction;

    /// Nothing hides the bar. Actions beyond the number of buttons are not shown.
    void ShowActions(const std::optional<std::vector<const ActionData*>>& actions);
    void ShowEndDay(bool shown);
};

}  // namespace game
