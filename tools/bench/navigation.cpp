#include <fmt/core.h>

#include "bench/measurements.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "engine/navigation/tiled_mesh.h"
#include "game/shelving/cupboard.h"
#include "game/supermarket/supermarket.h"

namespace bench {

// Each cupboard in turn is taken away and put back, as the cost depends on how many tiles it touches.
void MeasureNavigation(const Settings& settings, Report& report) {
    Station station;
    game::Supermarket& shop = Shop();
    Samples placings, wholes;
    for (const auto& cupboard : shop.GetCupboards()) {
        cupboard->GetNode().SetActive(false);
        shop.UpdateNavmesh();
        cupboard->GetNode().SetActive(true);
        placings.Time([&] { shop.UpdateNavmesh(); });

        engine::navigation::TiledMesh::Current().Clear();
        wholes.Time([&] { shop.UpdateNavmesh(); });
        if (settings.quick) break;
    }
    station.RequireNoErrors();
    report.Add({"nav_ratio", placings.Median() / wholes.Median(), 0.2,
                fmt::format("{:.1f} ms (the worst of {} places: {:.1f}) over {:.1f} ms", placings.Median(),
                            placings.Count(), placings.Most(), wholes.Median())});
}

}  // namespace bench
