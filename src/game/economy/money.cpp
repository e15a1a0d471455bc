#include "game/economy/money.h"

#include "base/numbers.h"

namespace game {

float RoundToCents(float dollars) {
    constexpr int CentDecimals = 2;
    // Rounded as text, so that what is charged is what "0.00" shows, digit for digit.
    return base::ParseFloat(base::FixedText(dollars, CentDecimals)).value_or(dollars);
}

}  // namespace game
