#include "game/orders/delivery_yard.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "game/boxes/cardbox_general.h"
#include "game/environment/cardbox_heap.h"

namespace game {
namespace {

/// A box that moved less than this since the last survey lies still. Its place is what tells, as the speed
/// that physics last gave a body stays as it was once the body sleeps.
constexpr float StillDistance = 0.005f;
/// A new box starts this far above what it lands on, so that it touches nothing when it is made.
constexpr float DropGap = 0.01f;
/// Tops closer than this count as one level: a box is put down only where all under it is level.
constexpr float Level = 0.05f;
/// A box that reaches less than this into a cell leaves it to its neighbour.
constexpr float Overlap = 0.01f;
/// How far a box may lie off its place, and turned about the vertical in degrees, so that the pile looks
/// stacked by hand. Only a box with room to spare is moved.
constexpr float MostShift = 0.01f;
constexpr float MostTurn = 2;
constexpr float RoomToTurn = 0.015f;

engine::Vec2 Flat(engine::Vec3 point) {
    return {point.x, point.z};
}

/// The cells, `size` apart from `origin`, that the interval reaches into.
std::pair<int, int> CellsOf(float low, float high, float origin, float size) {
    return {static_cast<int>(std::floor((low + Overlap - origin) / size)),
            static_cast<int>(std::floor((high - Overlap - origin) / size)) + 1};
}

int CellsFor(float length, float cell) {
    return std::max(1, static_cast<int>(std::ceil(length / cell)));
}

float Shift(float room) {
    return base::Random().Range(-1.f, 1.f) * std::clamp(room - Overlap, 0.f, MostShift);
}

}  // namespace

int DeliveryYard::CellsX() const {
    return std::max(0, static_cast<int>(Area.Size().x / CellSize().x));
}

int DeliveryYard::CellsZ() const {
    return std::max(0, static_cast<int>(Area.Size().z / CellSize().y));
}

engine::Vec2 DeliveryYard::Origin() const {
    const engine::Vec2 used = CellSize() * engine::Vec2(CellsX(), CellsZ());
    return Flat(Area.min) + (Flat(Area.Size()) - used) / 2.f;
}

DeliveryYard::Footprint DeliveryYard::FootprintOf(engine::Vec3 size) const {
    return {CellsFor(size.x, CellSize().x), CellsFor(size.z, CellSize().y)};
}

void DeliveryYard::Lay() {
    const std::size_t count = static_cast<std::size_t>(CellsX()) * CellsZ();
    if (cells.size() == count) return;
    cells.assign(count, {});
    byDistance.resize(count);
    for (std::size_t cell = 0; cell < count; ++cell) byDistance[cell] = static_cast<int>(cell);
    const engine::Vec2 middle = Flat(Area.Center());
    const auto distance = [&](int cell) {
        const engine::Vec2 at =
            Origin() + CellSize() * (engine::Vec2(cell % CellsX(), cell / CellsX()) + 0.5f);
        return std::pair(glm::distance(at, middle), cell);
    };
    std::ranges::sort(byDistance, {}, distance);
}

// Along x each layer steps in by half a box, as it lies on two below; along z only this limit slopes it.
float DeliveryYard::HighestTop(int z) const {
    const float at = Origin().y + CellSize().y * (static_cast<float>(z) + 0.5f);
    const float inside = std::min(at - Area.min.z, Area.max.z - at);
    return std::min(Area.max.y, EdgeTop + Slope * inside);
}

void DeliveryYard::Survey(const std::vector<engine::Ref<CardboxGeneral>>& boxes) {
    Lay();
    for (Cell& cell : cells) cell = {Area.min.y, false};
    std::unordered_map<const CardboxGeneral*, engine::Vec3> places;
    const engine::Vec2 origin = Origin();
    for (const auto& box : boxes) {
        if (!box) continue;
        const engine::Vec3 place = box->GetNode().Position();
        places.emplace(box.Get(), place);
        const auto bounds = BoundsOf(*box);
        if (!bounds) continue;
        const auto [firstX, endX] = CellsOf(bounds->min.x, bounds->max.x, origin.x, CellSize().x);
        const auto [firstZ, endZ] = CellsOf(bounds->min.z, bounds->max.z, origin.y, CellSize().y);
        if (endX <= 0 || endZ <= 0 || firstX >= CellsX() || firstZ >= CellsZ()) continue;
        const auto last = lastPlaces.find(box.Get());
        const bool still = last != lastPlaces.end() && glm::distance(last->second, place) < StillDistance;
        // A box that reaches into the area from outside takes up the cells at its edge.
        for (int z = std::max(0, firstZ); z < std::min(endZ, CellsZ()); ++z) {
            for (int x = std::max(0, firstX); x < std::min(endX, CellsX()); ++x) {
                Cell& cell = At(x, z);
                cell.top = std::max(cell.top, bounds->max.y);
                cell.busy = cell.busy || !still;
            }
        }
    }
    lastPlaces = std::move(places);
}

std::optional<DeliveryYard::Spot> DeliveryYard::Search(engine::Vec3 size, bool waitForRest) const {
    const Footprint footprint = FootprintOf(size);
    std::optional<Spot> best;
    float bestBase = 0;
    for (const int first : byDistance) {
        const int firstX = first % CellsX(), firstZ = first / CellsX();
        if (firstX + footprint.x > CellsX() || firstZ + footprint.z > CellsZ()) continue;
        float base = Area.min.y, lowest = Area.max.y, highest = Area.max.y;
        bool busy = false;
        for (int z = firstZ; z < firstZ + footprint.z; ++z) {
            for (int x = firstX; x < firstX + footprint.x; ++x) {
                const Cell& cell = At(x, z);
                base = std::max(base, cell.top);
                lowest = std::min(lowest, cell.top);
                busy = busy || cell.busy;
                highest = std::min(highest, HighestTop(z));
            }
        }
        if ((waitForRest && busy) || base - lowest > Level || base + size.y > highest) continue;
        // Each layer lies half a box along from the one below it.
        const int layer = static_cast<int>(std::lround((base - Area.min.y) / size.y));
        if (firstX % 2 != layer % 2) continue;
        if (best && base > bestBase - Level) continue;
        const engine::Vec2 middle = Origin() + CellSize() * (engine::Vec2(firstX, firstZ) +
                                                             engine::Vec2(footprint.x, footprint.z) / 2.f);
        best = Spot{firstX, firstZ, {middle.x, base + size.y / 2 + DropGap, middle.y}};
        bestBase = base;
    }
    return best;
}

std::optional<DeliveryYard::Spot> DeliveryYard::FindSpot(engine::Vec3 size) const {
    auto spot = Search(size, true);
    if (!spot) return spot;
    const Footprint footprint = FootprintOf(size);
    const engine::Vec2 room = (CellSize() * engine::Vec2(footprint.x, footprint.z) - Flat(size)) / 2.f;
    spot->middle += engine::Vec3(Shift(room.x), 0, Shift(room.y));
    if (std::min(room.x, room.y) > RoomToTurn) spot->yaw = base::Random().Range(-MostTurn, MostTurn);
    return spot;
}

bool DeliveryYard::HasRoom(engine::Vec3 size) const {
    return Search(size, false).has_value();
}

template <class Visit>
void DeliveryYard::ForEachCell(const Spot& spot, engine::Vec3 size, Visit visit) {
    const Footprint footprint = FootprintOf(size);
    for (int z = spot.cellZ; z < std::min(spot.cellZ + footprint.z, CellsZ()); ++z) {
        for (int x = spot.cellX; x < std::min(spot.cellX + footprint.x, CellsX()); ++x) visit(At(x, z));
    }
}

void DeliveryYard::Take(const Spot& spot, engine::Vec3 size) {
    ForEachCell(spot, size, [&](Cell& cell) {
        cell.top = std::max(cell.top, spot.middle.y + size.y / 2);
        cell.busy = true;
    });
}

void DeliveryYard::Block(const Spot& spot, engine::Vec3 size) {
    ForEachCell(spot, size, [](Cell& cell) { cell.busy = true; });
}

}  // namespace game
