#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace game {

class CardboxGeneral;

/// Where delivered boxes are stacked: a grid over the delivery pad and a margin around it, clear of the
/// lanes, the shop's front and the warehouse's gate. A box is put down just above a level place where all
/// lies still, lowest first and nearest the middle among equals, and each layer is laid half a box along from
/// the one below, as bricks are, so that every box above the ground bridges two. The pile rises in steps from
/// its edges towards the middle, so that a box that falls from it stays in the yard. Distances are in metres.
class DeliveryYard final : public engine::Component {
public:
    /// Where boxes may stand, in world space; its top is the highest that the pile reaches.
    engine::Bounds Area;
    /// How high the pile may reach at the area's edges along z, and how much higher for each metre further
    /// in.
    float EdgeTop = 0.5f;
    float Slope = 1.5f;
    /// Between the middles of boxes side by side along x, and one behind the other along z.
    engine::Vec2 Pitch{0.55f, 0.41f};

    /// A place chosen for a box: the first of the cells that it covers, and where its middle goes.
    struct Spot {
        int cellX = 0, cellZ = 0;
        engine::Vec3 middle;
        float yaw = 0;  ///< Degrees about the vertical.
    };

    /// Takes stock of what lies in the area now; the spots found until the next survey follow from it.
    void Survey(const std::vector<engine::Ref<CardboxGeneral>>& boxes);
    /// The lowest spot for a box of that size, nearest the middle among equals, where all under it lies
    /// still; none while every place with room is still settling, or none has room.
    std::optional<Spot> FindSpot(engine::Vec3 size) const;
    /// Whether a box of that size fits anywhere once all has come to rest.
    bool HasRoom(engine::Vec3 size) const;
    /// The box is now in that spot, whose cells stay busy until a survey finds them still.
    void Take(const Spot& spot, engine::Vec3 size);
    /// The spot cannot take a box until the next survey, as something other than a box is in the way.
    void Block(const Spot& spot, engine::Vec3 size);

private:
    /// Half a pitch wide along x, so that a layer can lie half a box along from the one below.
    struct Cell {
        float top = 0;  ///< Of the highest thing found in it.
        bool busy = false;
    };
    /// How many cells a box covers along x and z.
    struct Footprint {
        int x = 1, z = 1;
    };

    void Lay();
    int CellsX() const;
    int CellsZ() const;
    engine::Vec2 CellSize() const { return {Pitch.x / 2, Pitch.y}; }
    engine::Vec2 Origin() const;
    Footprint FootprintOf(engine::Vec3 size) const;
    Cell& At(int x, int z) { return cells[z * CellsX() + x]; }
    const Cell& At(int x, int z) const { return cells[z * CellsX() + x]; }
    /// The highest that a box may reach in the cells of that row along z.
    float HighestTop(int z) const;
    std::optional<Spot> Search(engine::Vec3 size, bool waitForRest) const;
    template <class Visit>
    void ForEachCell(const Spot& spot, engine::Vec3 size, Visit visit);

    std::vector<Cell> cells;
    /// Cell indices, nearest the area's middle first.
    std::vector<int> byDistance;
    /// Where each box lay at the last survey, to tell the still from those that move.
    std::unordered_map<const CardboxGeneral*, engine::Vec3> lastPlaces;
};

}  // namespace game
