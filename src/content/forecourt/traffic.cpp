/*
 * Builds the vehicles that drive along splines: customers' cars, the tanker and the filler truck.
 * A template's function builds the model first, then AddDrive adds the turning wheels, the Bumper,
 * the spline follower and the component of the given Kind; cars get their fuel filler wired on
 * top. DrivingSpeed sets both the turning of the wheels and the speed along the road, so the two
 * match.
 */
#include <cmath>

#include "content/catalogue/catalogue.h"
#include "content/forecourt/parts.h"
#include "content/layers.h"
#include "content/models/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/scene/time.h"
#include "engine/spline/spline.h"
#include "game/cars/client_car.h"
#include "game/fuel/fuel_filler.h"
#include "game/fuel/tanker.h"
#include "game/player/player_manager.h"
#include "game/utility/motions.h"

namespace content::forecourt {
namespace {

/// Metres a second, the same for all so that nobody catches up with anyone on the road.
constexpr float DrivingSpeed = 6.5f;

/// Moves a player who stands in the vehicle's way to its nearer side, so that nobody ends up inside it.
class Bumper final : public engine::Component {
private:
    static constexpr float Clearance = 0.2f;  ///< Less than the player's radius: leaning on a car is fine.
    // Metres a second. It is more than DrivingSpeed, so the player gives way faster than the
    // vehicle comes on.
    static constexpr float Speed = 9;

    // Looked up once, so the box must be on the node before this component is. AddDrive receives a
    // finished model, so the builder has run by then.
    void OnCreate() override { body = GetNode().Get<engine::BoxCollider>(); }

    // Works in the vehicle's own space, so its heading does not matter. Height is ignored, and the
    // box is taken as centred on the node in x and z. With a box 2 m wide the reach is 1.2 m: a
    // player at x = 0.5 is moved towards 1.2, by at most 0.15 m in a frame of 1/60 s, and one at
    // -0.5 towards -1.2.
    void OnLateFrame() override {
        Node& player = game::ThePlayer().GetNode();
        const Vec3 reach = body->Size() / 2.f + Clearance;
        Vec3 at = GetNode().ToLocal(player.Position());
        if (std::abs(at.x) >= reach.x || std::abs(at.z) >= reach.z) return;
        at.x = engine::MoveTowards(at.x, std::copysign(reach.x, at.x), Speed * engine::Time().delta);
        player.SetPosition(GetNode().ToWorld(at));
    }

    Ref<engine::BoxCollider> body;
};

template <class Kind>
Kind& AddDrive(Node& node, const VehicleModel& model) {
    for (const auto& wheel : model.wheels) {
        wheel->Add<game::RotatingObject>().rotateSpeed = {model.WheelDegreesPerSecond(DrivingSpeed), 0, 0};
    }
    node.Add<Bumper>();
    auto& vehicle = node.Add<Kind>();
    vehicle.splineFollower = node.Add<engine::SplineFollower>();
    vehicle.moveSpeed = DrivingSpeed;
    vehicle.startCheckObstaclesPoint = model.lookout;
    vehicle.checkObstaclesBoxSize = model.lookoutSize;
    vehicle.obstaclesMask = engine::MaskOf(layer::Vehicle);
    return vehicle;
}

// The model needs a pistol for each fuel in the catalogue, in the same order; `at` throws if one
// is lacking. The pistols are handed the addresses of the catalogue's entries, so that list must
// not be resized afterwards.
game::FuelFiller& WireFiller(const FillerModel& model) {
    auto& filler = model.node->Add<game::FuelFiller>();
    filler.defaultAction = game::ActionType::USE;
    filler.ToOutline = model.flap;
    filler.pairs = {{model.flapRenderer, CarModel::PaintSlot}};
    filler.flap = model.flap;
    filler.arrow = Bobbing(*model.arrow);
    filler.arrow->SetLocalScale(Vec3(0.55f));
    filler.camera = model.camera;
    auto& fuels = TheCatalogue().fuels;
    for (std::size_t fuel = 0; fuel < fuels.size(); ++fuel) {
        const FillerModel::Pistol& pistol = model.pistols.at(fuel);
        filler.pistols.push_back({{&fuels[fuel]}, pistol.node, pistol.hoseEnd, AddHose(*pistol.node)});
    }
    return filler;
}

void BuildClientCar(Node& node, CarBody body) {
    const CarModel model = BuildCar(node, body);
    auto& car = AddDrive<game::ClientCar>(node, model);
    car.getInOutPoint = model.door;
    car.bodyRenderer = model.body;
    car.bodyMaterialIndex = CarModel::PaintSlot;
    car.dirtTexture = CarDirt();
    car.fuelFiller = WireFiller(model.filler);
}

}  // namespace

std::vector<engine::Template> CarTemplates() {
    std::vector<engine::Template> templates;
    for (const CarBody body : CarBodies) {
        templates.push_back({"Car", [body](Node& node) { BuildClientCar(node, body); }});
    }
    return templates;
}

// The model is an argument, so it is complete before AddDrive begins to add components.
engine::Template TankerTemplate() {
    return {"Tanker", [](Node& node) { AddDrive<game::Tanker>(node, BuildTanker(node)); }};
}

engine::Template FillerTruckTemplate() {
    return {"FillerTruck", [](Node& node) { AddDrive<game::Tanker>(node, BuildFillerTruck(node)); }};
}

}  // namespace content::forecourt
