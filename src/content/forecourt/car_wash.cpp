/*
 * Builds the car wash: the bay with its washing station, the managers for stations and fluid
 * orders, and the hand-washing minigame. `BuildCarWash` sets up the stations manager on the
 * "CarWash" node and then hangs the bay below it, wiring the model's parts to the `WashingStation`
 * on the console. Definitions come from the catalogue by pointer, so the managers work on the same
 * fluids and wash data as the rest of the game. While playing, the brushes follow the station's
 * state frame by frame, and the fluid gauge follows events.
 */
#include "content/catalogue/catalogue.h"
#include "content/forecourt/parts.h"
#include "content/models/wash_bay.h"
#include "engine/canvas/graphics.h"
#include "engine/render/effects.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "game/checkout/price_label.h"
#include "game/manager/game_manager.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/wash/washing_minigame_manager.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"

namespace content::forecourt {
namespace {

constexpr float MachineWashSeconds = 8;
constexpr float HandWashSeconds = 8;
// One and a half turns a second.
constexpr float BrushDegreesPerSecond = 540;

/// Spins the bay's brushes, against each other, while the machine washes.
class WashBrushes final : public engine::Component {
public:
    Ref<game::WashingStation> station;
    std::vector<Ref<Node>> brushes;

private:
    void OnFrame() override {
        if (!station->IsAutoWashingOn()) return;
        // Scaled by the frame's length, so the speed doesn't depend on the frame rate: a frame of
        // 0.02 seconds turns a brush by 10.8 degrees.
        float turn = BrushDegreesPerSecond * engine::Time().delta;
        for (const auto& brush : brushes) {
            brush->SetLocalRotation(engine::AngleAxis(turn, engine::axis::Up) * brush->LocalRotation());
            // Flipping the sign after each brush makes neighbours in the list turn opposite ways,
            // so the order of `brushes` matters.
            turn = -turn;
        }
    }
};

// The foam starts switched off and is handed to the station as its `WashingParticles`. Puffs grow
// from 0.35 to 0.65 over 1.4 seconds while their colour goes to zero alpha, so they fade out
// instead of popping away.
engine::ParticleEmitter& AddFoam(Node& bay) {
    auto& foam = bay.AddChild("Foam", {}, {-90, 0, 0}).Add<engine::ParticleEmitter>();
    foam.emitting = false;
    foam.lifetime = 1.4f;
    foam.speed = 0.3f;
    foam.spread = 80;
    foam.gravity = 0.5f;
    foam.startSize = 0.35f;
    foam.endSize = 0.65f;
    foam.endColor = Lighter(palette::Sky, 0.5f).WithAlpha(0);
    return foam;
}

void ShowFluidStock(const Plate& plate) {
    engine::Image& gauge = AddGauge(plate, palette::Purple);
    // Takes any arguments, so one handler serves both events whatever they pass. `gauge` refers to
    // the component on the plate and not to a local, so the capture is still good after this
    // function returns.
    const auto read = [&gauge](auto...) {
        // The gauge shows the first fluid only, so the catalogue needs at least one.
        const game::CleaningFluidType& fluid = TheCatalogue().cleaningFluids.front();
        // A share of the tank: 30 of a capacity of 120 fills a quarter of the gauge.
        gauge.SetFillAmount(fluid.GetAmount() / fluid.maxCapacity);
    };
    // Nothing is read while the bay is being built. The gauge is first filled when the game
    // manager reports that it is initialized, then again whenever the stock changes.
    game::GameManager::Initialized().Subscribe(&gauge, read);
    game::WashingStationsManager::CleaningFluidAmountChanged().Subscribe(&gauge, read);
}

void AddWashingStation(Node& wash) {
    Node& bay = Place(wash, "WashBay", site::Wash);
    const WashBayModel model = BuildWashBay(bay);
    auto [in, out] = site::WashRoutes();

    auto& station = model.console->Add<game::WashingStation>();
    station.defaultAction = game::ActionType::USE;
    // The routes hang below `wash` and not below the bay, so the bay's own placement doesn't shift
    // them.
    station.InSpline = AddRoute(wash, "RouteIn", std::move(in));
    station.OutSpline = AddRoute(wash, "RouteOut", std::move(out));
    station.NpcUsePosition = model.clientPosition;
    station.NpcNeedHelpPosition = model.clientHelpPosition;
    station.WorkerPosition = model.workerPosition;
    station.WorkerHelpPosition = model.workerHelpPosition;
    station.CenterPoint = model.center;
    station.AutoWashingDuration = MachineWashSeconds;
    station.WashingParticles = AddFoam(bay);
    station.priceLabel = WirePriceTag(model.price);
    station.washingGun = model.gun;
    station.arrow = Bobbing(*model.arrow);
    station.lowSupplyInfo = model.lowSupplySign;
    ShowFluidStock(model.gauge);

    auto& brushes = bay.Add<WashBrushes>();
    brushes.station = station;
    brushes.brushes = model.brushes;
}

}  // namespace

void BuildCarWash(Node& root) {
    Catalogue& catalogue = TheCatalogue();
    Node& wash = root.AddChild("CarWash");
    auto& manager = wash.Add<game::WashingStationsManager>();
    // The container is the node that `AddWashingStation` later puts the bay under.
    manager.washingStationsContainer = wash;
    manager.cleaningFluidTypes = PointersTo(catalogue.cleaningFluids);
    manager.WashingData = &catalogue.wash;
    AddWashingStation(wash);

    root.AddChild("FluidOrders").Add<game::CleaningFluidOrdersManager>().cleaningFluidOrdersData =
        PointersTo(catalogue.fluidOrders);
    // Speed is progress per second, so dividing by the duration makes a full wash take 8 seconds
    // of work. If full progress were 100, that would be 12.5 a second.
    root.AddChild("WashingMinigame").Add<game::WashingMinigameManager>().progressSpeed =
        game::WashingMinigameManager::FullProgress / HandWashSeconds;
}

}  // namespace content::forecourt
