/*
 * Puts together the outdoor part of the world and the tools the player uses there.
 * `BuildForecourt` adds the fuel station, the wash, the pedestrians, the traffic and the workers
 * under one node, then returns the navigation surface for the caller to build. The managers are
 * given spawners, templates and spawn points here, while the services come from the catalogue,
 * which keeps owning them. `WireHelpLamps` and `BuildForecourtTools` attach to nodes made
 * elsewhere, the bulbs and the camera, and are called on their own.
 */
#include "content/forecourt/forecourt.h"

#include <span>

#include "content/catalogue/catalogue.h"
#include "content/forecourt/parts.h"
#include "content/layers.h"
#include "content/models/hand_tools.h"
#include "content/models/vehicles/vehicles.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/effects.h"
#include "game/cars/client_car_manager.h"
#include "game/cars/client_car_spawner.h"
#include "game/cars/clients_help_need_indicator.h"
#include "game/fuel/fueling_pistol_tool.h"
#include "game/fuel/tankers_manager.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/client_spawner.h"
#include "game/store_services/store_services_manager.h"
#include "game/wash/washing_gun_tool.h"
#include "game/workers/worker_manager.h"
#include "game/workers/worker_spawner.h"

namespace content {

using namespace forecourt;

namespace {

// Goes to the car manager as the base time, with the extra seconds below as the random part, so a
// gap is meant to fall between 26 and 36 seconds.
constexpr float LeastSecondsBetweenCars = 26;
constexpr float ExtraSecondsBetweenCars = 10;

// Makes one child node per position, in the same order, so the first and last nodes match the ends
// of the given path.
std::vector<Ref<Node>> AddPoints(Node& parent, std::span<const Vec3> positions) {
    std::vector<Ref<Node>> points;
    for (const Vec3& position : positions) points.emplace_back(parent.AddChild("Point", position));
    return points;
}

game::ClientSpawner& AddPersonSpawner(Node& node) {
    auto& spawner = node.Add<game::ClientSpawner>();
    spawner.ClientTemplates = ShopperTemplates();
    // Clients and citizens share one parent, because a spawner made here is given spawn points for
    // only one of the two.
    spawner.ClientsParent = spawner.CitizensParent = node;
    return spawner;
}

void AddPedestrians(Node& root) {
    auto& manager = root.AddChild("ClientManager").Add<game::ClientManager>();
    Node& shoppers = root.AddChild("Shoppers");
    manager.ClientSpawner = AddPersonSpawner(shoppers);
    manager.ClientSpawner->ClientSpawnPoints = AddPoints(shoppers, site::ShopperSpawns);

    Node& citizens = root.AddChild("Citizens");
    const auto pavement = AddPoints(citizens, site::CitizenPath);
    // Turns the first point to face the far end of the pavement; the other points keep their
    // rotation. `front` and `back` need `CitizenPath` to hold at least one position.
    pavement.front()->LookAt(pavement.back()->Position());
    manager.CitizenSpawner = AddPersonSpawner(citizens);
    manager.CitizenSpawner->CitizensSpawnPoints = pavement;
}

void AddTraffic(Node& root) {
    Node& cars = root.AddChild("Cars");
    auto& spawner = cars.Add<game::ClientCarSpawner>();
    spawner.carsTemplates = CarTemplates();
    spawner.Colors.assign(CarPaints.begin(), CarPaints.end());
    spawner.SpawnPoint = Place(cars, "Spawn", site::VehicleSpawn);
    // Spawned cars hang under the same node that carries the spawner and the manager.
    spawner.SpawnParent = cars;

    auto& manager = cars.Add<game::ClientCarManager>();
    manager.ClientCarSpawner = spawner;
    manager.BaseSpawnTime = LeastSecondsBetweenCars;
    manager.RandomSpawnTime = ExtraSecondsBetweenCars;

    auto& trucks = root.AddChild("Trucks").Add<game::TankersManager>();
    trucks.tankerTemplate = TankerTemplate();
    trucks.washingStationFillerTemplate = FillerTruckTemplate();
}

void AddServices(Node& root) {
    Node& workers = root.AddChild("Workers");
    auto& spawner = workers.Add<game::WorkerSpawner>();
    spawner._templates = {WorkerTemplate()};
    spawner._spawnPoints = AddPoints(workers, site::WorkerSpawns);
    workers.Add<game::WorkerManager>()._workerSpawner = spawner;

    auto& services = root.AddChild("StoreServices").Add<game::StoreServicesManager>();
    // Passes on bare pointers in the catalogue's order, workers first and the warehouse service
    // last. The catalogue must outlive this manager.
    for (const auto& service : TheCatalogue().services) services.Services.push_back(service.get());
}

engine::NavSurface& AddNavigation(Node& root) {
    auto& surface = root.AddChild("Navigation").Add<engine::NavSurface>();
    surface.area = site::NavigationArea;
    // Assigns the whole list, so the delivery yard has to be added after it or it would be
    // overwritten.
    surface.keepOut = site::ParkingBays();
    // People walk round the delivered boxes rather than through the pile.
    surface.keepOut.push_back(site::DeliveryYard);
    // The fence holds in only the player: shoppers come through it.
    surface.layers = ~engine::MaskOf(layer::IgnoredByRays, layer::Vehicle);
    return surface;
}

// Common start of the held tools. The node is switched off before anything is added to it, so the
// model parts placed below it stay hidden along with it until the tool is taken up.
Node& AddToolNode(Node& camera, std::string name) {
    Node& node = camera.AddChild(std::move(name), HeldToolPosition);
    node.SetActive(false);
    return node;
}

game::FuelingPistolTool& AddPistol(Node& camera, game::FuelType& fuel, Color color) {
    Node& node = AddToolNode(camera, "FuelPistol");
    auto& pistol = node.Add<game::FuelingPistolTool>();
    // A pistol accepts a single fuel, which is why one is made for each.
    pistol.acceptableFuelTypes = {&fuel};
    pistol.pistolEnd = BuildFuelPistol(node, color).hoseEnd;
    pistol.lineRenderer = AddHose(node);
    return pistol;
}

game::WashingGunTool& AddWashingGun(Node& camera) {
    Node& node = AddToolNode(camera, "WashingGun");
    // Turned in, so that the jet lands where the player aims.
    node.SetLocalEulerAngles({-4, -6, 0});
    // The emitter sits on the gun's tip, so the jet moves and turns with the tool.
    auto& jet = BuildWashingGun(node).tip->Add<engine::ParticleEmitter>();
    jet.playOnEnable = true;
    jet.emitting = false;
    jet.rate = 260;
    // A droplet lives 0.32 seconds at speed 7, which carries it about 2.2 units if nothing slows
    // it. With 260 a second, some 83 are in the air at once, so a longer life costs both reach and
    // particle count.
    jet.lifetime = 0.32f;
    jet.speed = 7;
    jet.spread = 5;
    jet.startSize = 0.03f;
    jet.endSize = 0.22f;
    jet.startColor = Lighter(palette::Sky, 0.4f).WithAlpha(0.8f);

    auto& gun = node.Add<game::WashingGunTool>();
    gun.particles = jet;
    return gun;
}

}  // namespace

// Navigation comes last, once the other parts stand under the node. The surface is only described
// here; it has to be built after the shop exists too, since it covers both.
Forecourt BuildForecourt(Node& root) {
    Node& node = root.AddChild("Forecourt");
    BuildFuelStation(node);
    BuildCarWash(node);
    AddPedestrians(node);
    AddTraffic(node);
    AddServices(node);
    return {AddNavigation(node)};
}

void WireHelpLamps(const std::array<Ref<engine::MeshRenderer>, 2>& bulbs) {
    for (const auto helpType : {game::HelpTypes::WithFueling, game::HelpTypes::WithWashing}) {
        // The enum's value is the index, so the two help types must be numbered 0 and 1, and the
        // caller must pass the bulbs in that order.
        const Ref<engine::MeshRenderer>& bulb = bulbs[static_cast<std::size_t>(helpType)];
        auto& lamp = bulb->GetNode().Add<game::ClientsHelpNeedIndicator>();
        lamp.helpType = helpType;
        lamp.renderer = bulb;
        // A new material for each lamp, so that recolouring one bulb leaves the other alone. It
        // starts in the same slate as the disabled colour.
        lamp.material = NewMaterial(palette::Slate, Finish::Unlit);
        lamp.enabledColor = palette::Red;
        lamp.suppliesLeftColor = palette::Yellow;
        lamp.disabledColor = palette::Slate;
    }
}

// The washing gun is first and the pistols follow in the order of the catalogue's fuels, so the
// pistol for fuel 0 is at index 1.
std::vector<Ref<game::PlayerTool>> BuildForecourtTools(Node& camera) {
    std::vector<Ref<game::PlayerTool>> tools{AddWashingGun(camera)};
    auto& fuels = TheCatalogue().fuels;
    for (std::size_t fuel = 0; fuel < fuels.size(); ++fuel) {
        // Colours are matched to fuels by index, so `FuelColors` needs an entry for every fuel in
        // the catalogue.
        tools.emplace_back(AddPistol(camera, fuels[fuel], FuelColors.at(fuel)));
    }
    return tools;
}

}  // namespace content
