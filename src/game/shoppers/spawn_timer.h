#pragma once

#include <optional>

#include "base/random.h"
#include "engine/scene/time.h"

namespace game {

/// The wait between two arrivals, in game time. The first arrival is due at once.
class SpawnTimer {
public:
    /// Draws an interval of `least` seconds plus a random share of `spread`.
    void Draw(float least, float spread) { interval = least + base::Random().Value() * spread; }
    float Interval() const { return interval; }

    bool IsDue() const { return !last || engine::Time().now - *last >= interval; }
    void MarkArrival() { last = engine::Time().now; }

private:
    std::optional<double> last;
    float interval = 0;
};

}  // namespace game
