#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace driver {

/// Adds corners to a path wherever it runs into a vehicle, since the navigation mesh knows nothing of them.
std::vector<engine::Vec3> RoundVehicles(std::vector<engine::Vec3> path);

}  // namespace driver
