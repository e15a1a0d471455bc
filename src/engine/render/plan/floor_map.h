#pragma once

#include <vector>

#include "base/team.h"
#include "engine/image/bitmap.h"
#include "engine/render/plan/model_set.h"

namespace engine {

/// The world seen from above, as a picture of the lamps' light (in the colour) and of the shade at the foot
/// of static things (in the alpha). A surface reads it once instead of asking each lamp.
class FloorMap {
public:
    /// The light that a full colour channel stands for. Channels hold square roots, to keep dim light smooth.
    static constexpr float BrightestLight = 4;

    /// Says whether the picture has changed.
    bool Update(const ModelSet& models, base::Team& team);

    /// Its rows run along x, the first one at the lowest z.
    const Bitmap& Picture() const { return picture; }
    /// In x and z.
    const Rect& Area() const { return area; }

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        bool operator==(const Segment&) const = default;
    };
    struct Lamp {
        Vec2 position;
        float range;
        bool operator==(const Lamp&) const = default;
    };
    struct Cells {
        glm::ivec2 first;
        glm::ivec2 end;
    };
    /// The share of one lamp's light that arrives at each cell it reaches.
    struct Pool {
        Cells cells;
        std::vector<float> shares;
    };

    void ReadLamps();
    bool LayOut();
    void ReadScenery(const ModelSet& models);
    void PaintShade();
    Pool Shine(const Lamp& lamp) const;
    std::vector<float> WallDistances(const Lamp& lamp) const;
    void PaintLight(base::Team& team);

    Cells CellsIn(Vec2 min, Vec2 max) const;
    Vec2 CenterOf(int column, int row) const { return area.Min() + (Vec2(column, row) + 0.5f) * cellSize; }

    Bitmap picture;
    Rect area;
    float cellSize = 1;
    std::optional<unsigned> sceneryRevision;
    std::vector<Segment> walls, feet;
    std::vector<Lamp> lamps, pooledLamps;
    std::vector<Vec3> lights, paintedLights;  ///< Of each lamp, in linear terms.
    std::vector<Pool> pools;
    std::vector<Vec3> sums;
};

}  // namespace engine
