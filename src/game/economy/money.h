#pragma once

namespace game {

/// Dollars to the nearest cent, as the screens show them and the shop charges them. A half cent goes away
/// from zero, the way the float reads in seven digits, so that 9.6f * 100 is 960 and 1.005f is 1.01. A value
/// that is not finite comes back unchanged.
float RoundToCents(float dollars);

}  // namespace game
