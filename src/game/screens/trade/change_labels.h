#pragma once

#include "engine/math/color.h"
#include "game/screens/widget_types.h"

namespace game {

/// The checkout's display of what was received, what change is due and how much of it is counted out.
class ChangeLabels final : public engine::Component {
public:
    engine::Ref<engine::Label> Received;
    engine::Ref<engine::Label> Change;
    engine::Ref<engine::Label> Giving;
    engine::Color wrongColor = engine::colors::Red;
    engine::Color okColor = engine::colors::Green;

    void SetReceivedAndChange(float received, float change);
    void UpdateGiving(float given);

private:
    float requiredChange = 0;
};

}  // namespace game
