#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/screens/widget_types.h"
#include "game/tutorial/player_objective.h"

namespace game {

/// A step that a click completes, with a hand that points at the control.
class ClickObjective : public PlayerObjective {
public:
    static constexpr int NoHand = -1;

    engine::Vec3 HandShift;
    engine::Vec3 HandRotation;

    void HandleDone() override;

protected:
    void WatchClicks(const std::vector<engine::Ref<engine::Button>>& buttons, int indexToFocus,
                     const char* logLine);
};

/// Click one of some buttons.
class PressButtonObjective : public ClickObjective {
public:
    std::vector<engine::Ref<engine::Button>> ButtonsToCheck;
    int ButtonIndexToFocus = 0;

protected:
    void Watch() override;
};

/// Click any button under a node whose name starts in a given way.
class PressNamedButtonsObjective final : public PressButtonObjective {
public:
    engine::Ref<engine::Node> parent;
    std::string ButtonsName = "AddToCartButton";

private:
    void Watch() override;
};

/// Click one of some tabs.
class PressTabObjective final : public ClickObjective {
public:
    std::vector<engine::Ref<engine::Tab>> TabsToCheck;
    int TabIndexToFocus = 0;

private:
    void Watch() override;
};

}  // namespace game
