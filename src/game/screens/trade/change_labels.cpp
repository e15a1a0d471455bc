/*
 * Shows the cash received, the change due and the change counted out, whose color tells whether it
 * matches.
 */
#include "game/screens/trade/change_labels.h"

#include <cmath>

#include "base/format.h"
#include "engine/canvas/graphics.h"

namespace game {

void ChangeLabels::SetReceivedAndChange(float received, float change) {
    Received->SetText(base::ToText(received, "0.00"));
    Change->SetText(base::ToText(change, "0.00"));
    requiredChange = change;
    UpdateGiving(0);
}

void ChangeLabels::UpdateGiving(float given) {
    // Absorbs float error: 2.4999 passes for 2.50, but a cent off does not.
    constexpr float Tolerance = 0.001f;
    Giving->SetText(base::ToText(given, "0.00"));
    Giving->color = std::abs(given - requiredChange) > Tolerance ? wrongColor : okColor;
}

}  // namespace game
