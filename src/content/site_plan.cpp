/*
 * Works out the routes of cars and tanker and the bays where cars stand, from the positions in the
 * plan. Drive turns a few corners into closely spaced points by alternating straights and bends,
 * and the route functions merely choose the corners. Pumps and wash share CarRoutes and differ in
 * the stop.
 */
#include "content/site_plan.h"

#include <algorithm>
#include <cmath>

#include "content/kit/contour.h"

namespace content::site {
namespace {

constexpr float PointSpacing = 1;
constexpr float CarTurn = 4;
constexpr float TankerTurn = 6;
/// From a pump to the middle of its car.
const Vec3 ParkingOffset{-2.45f, 0, -0.5f};

void AddStraight(std::vector<Vec3>& route, Vec3 to) {
    // A copy, since push_back may move the storage. The start is not added again: a leg of 7.4
    // gets 7 points, the last exactly at its end, and one under half a spacing gets none.
    const Vec3 from = route.back();
    const float steps = std::round(glm::distance(from, to) / PointSpacing);
    for (float step = 1; step <= steps; ++step) route.push_back(glm::mix(from, to, step / steps));
}

/// Straight lines between the corners, joined by bends that start up to `turn` before each.
std::vector<Vec3> Drive(const std::vector<Vec3>& corners, float turn) {
    std::vector<Vec3> route{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 corner = corners[i];
        // Two bends on one leg take at most half of it each and so cannot overlap; the first leg
        // has a single bend and may give 0.8. From the first pump to the exit lane it is 6.5 long
        // and allows 5.2, so the bend keeps its full 4, where a half would cut it to 3.25.
        const float reach = std::min({turn, glm::distance(corner, corners[i - 1]) * (i == 1 ? 0.8f : 0.5f),
                                      glm::distance(corner, corners[i + 1]) / 2});
        const Vec3 start = engine::MoveTowards(corner, corners[i - 1], reach);
        const Vec3 end = engine::MoveTowards(corner, corners[i + 1], reach);
        AddStraight(route, start);
        const auto bend = Curve(start, glm::mix(start, corner, 0.55f), glm::mix(end, corner, 0.55f), end, 6);
        // The bend's first point is left out, as the straight before it ends there.
        route.insert(route.end(), bend.begin() + 1, bend.end());
    }
    AddStraight(route, corners.back());
    return route;
}

// Meant for stops between the entry lane at z = -21.5 and the exit lane at z = -5, so that a car
// arrives and leaves heading north.
Routes CarRoutes(Vec3 stop) {
    const Vec3 spawn = VehicleSpawn.position;
    return {Drive({spawn, {29, 0, spawn.z}, {21.5f, 0, EntryLaneZ}, {stop.x, 0, EntryLaneZ}, stop}, CarTurn),
            Drive({stop,
                   {stop.x, 0, ExitLaneZ},
                   {ExitLaneX, 0, ExitLaneZ},
                   {ExitLaneX, 0, spawn.z},
                   {-80, 0, spawn.z}},
                  CarTurn)};
}

}  // namespace

Routes PumpRoutes(const Spot& pump) {
    return CarRoutes(pump.position + ParkingOffset);
}

Routes WashRoutes() {
    return CarRoutes(Wash.position);
}

Routes TankerRoutes() {
    const Vec3 spawn = VehicleSpawn.position;
    const float lane = SideStreetX + RoadHalfWidth / 2;
    return {Drive({spawn, {lane, 0, spawn.z}, {lane, 0, -16}, {TankerStop.x, 0, -7}, TankerStop}, TankerTurn),
            Drive({TankerStop, {TankerStop.x, 0, 9}, {lane, 0, 18}, {lane, 0, 70}}, TankerTurn)};
}

std::vector<engine::Bounds> ParkingBays() {
    // Narrower than a car, so that its driver still gets to the door.
    const auto bayAt = [](Vec3 middle) {
        return engine::Bounds{middle - Vec3(0.72f, 0, 2.2f), middle + Vec3(0.72f, 4, 2.2f)};
    };
    std::vector bays{bayAt(Wash.position)};
    // The same offset as in PumpRoutes, so that a bay lies where the car stops: for the first pump
    // around x = -0.05, z = -11.5.
    for (const Spot& pump : Pumps) bays.push_back(bayAt(pump.position + ParkingOffset));
    return bays;
}

}  // namespace content::site
