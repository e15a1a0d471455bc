/*
 * Bends a walking path round parked or passing vehicles. Each leg is sampled against a vehicle's
 * box, seen from above in the vehicle's own axes, and a blocked leg gets the corners of the
 * shortest clear way round. A leg with no clear way stays as it was.
 */
#include "driver/detours.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/cars/vehicle.h"

namespace driver {
namespace {

using engine::Vec3;
using Path = std::vector<Vec3>;

constexpr float Touching = 0.25f;
// Must stay larger than `Touching`: corners then lie 0.17 outside the ground that `Covers` claims,
// so a leg may end at one or run along a side.
constexpr float Berth = 0.42f;

/// The ground that a vehicle stands on.
struct Footprint {
    bool Covers(Vec3 point) const {
        const Vec3 local = glm::abs(node.ToLocal(point));
        return local.x < halfSize.x + Touching && local.z < halfSize.z + Touching;
    }

    // Samples every 0.1 from the start. The end itself is not tested, while a start on covered
    // ground blocks at once.
    bool Blocks(Vec3 from, Vec3 to) const {
        constexpr float Stride = 0.1f;
        while (from != to && !Covers(from)) from = engine::MoveTowards(from, to, Stride);
        return from != to;
    }

    /// Counted round the vehicle, without end.
    Vec3 Corner(int index) const {
        // Neighbouring indices differ in one sign: 0 to 3 give (-,-), (-,+), (+,+), (+,-) for x
        // and z. -1 gives the same corner as 3, and 4 the same as 0.
        const Vec3 signs{index & 2 ? 1 : -1, 0, (index + 1) & 2 ? 1 : -1};
        return node.ToWorld(signs * (halfSize + Berth));
    }

    const engine::Node& node;
    Vec3 halfSize;
};

/// The corners of the shortest way round; none when there is no need, or no way.
Path Detour(const Footprint& vehicle, Vec3 from, Vec3 to) {
    if (!vehicle.Blocks(from, to)) return {};
    Path best;
    float shortest = INFINITY;
    for (int first = 0; first < 4; ++first) {
        // Turn 0 makes both corners the same point, for a way that needs only one.
        for (const int turn : {-1, 0, 1}) {
            const Vec3 a = vehicle.Corner(first), b = vehicle.Corner(first + turn);
            const float length = glm::distance(from, a) + glm::distance(a, b) + glm::distance(b, to);
            if (length >= shortest || vehicle.Blocks(from, a) || vehicle.Blocks(b, to)) continue;
            shortest = length;
            best = {a, b};
        }
    }
    return best;
}

}  // namespace

Path RoundVehicles(Path path) {
    for (const auto& vehicle : engine::Scene::Current().FindAll<game::Vehicle>()) {
        const engine::Node& node = vehicle->GetNode();
        const Footprint footprint{node, node.Get<engine::BoxCollider>()->Size() / 2.f};
        // Runs from the last leg to the first, so that inserted corners do not shift the legs
        // still to be checked.
        for (std::size_t next = path.size(); next-- > 1;) {
            const Path detour = Detour(footprint, path[next - 1], path[next]);
            path.insert(path.begin() + static_cast<std::ptrdiff_t>(next), detour.begin(), detour.end());
        }
    }
    return path;
}

}  // namespace driver
