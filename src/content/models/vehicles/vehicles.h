#pragma once

#include <array>
#include <vector>

#include "content/models/signs.h"
#include "engine/render/texture.h"

// A vehicle stands on the middle of its node and faces +z. The node is put on the vehicles' layer and gets
// the collider.
namespace content {

struct VehicleModel {
    Ref<engine::MeshRenderer> body;
    /// Each rolls forward when it turns positively about its own x axis.
    std::vector<Ref<Node>> wheels;
    float wheelRadius = 0;
    /// The middle and size of a box on the road ahead that is clear of the vehicle itself.
    Ref<Node> lookout;
    Vec3 lookoutSize;

    /// How fast the wheels turn at `speed` metres a second.
    float WheelDegreesPerSecond(float speed) const { return glm::degrees(speed / wheelRadius); }
};

/// On the right rear wing.
struct FillerModel {
    /// Plugged in.
    struct Pistol {
        Ref<Node> node;
        Ref<Node> hoseEnd;
    };

    Ref<Node> node;  ///< On the interactable layer, with a collider that stands out from the car's.
    Ref<Node> flap;  ///< Shut at no rotation; swings out as it turns negatively about its z axis.
    Ref<engine::MeshRenderer> flapRenderer;
    Ref<Node> arrow;   ///< This, the camera and the pistols start hidden.
    Ref<Node> camera;  ///< Has a close-up camera that goes before the player's.
    std::array<Pistol, FuelColors.size()> pistols;
};

struct CarModel : VehicleModel {
    /// Of `body` and of the flap. The material is white and shared: paint a copy.
    static constexpr int PaintSlot = 0;

    Ref<Node> door;  ///< On the ground on the pump's side, where the driver gets out and in.
    FillerModel filler;
};

enum class CarBody { Saloon, Hatchback, OffRoader, Pickup, Van };
constexpr std::array CarBodies{CarBody::Saloon, CarBody::Hatchback, CarBody::OffRoader, CarBody::Pickup,
                               CarBody::Van};

constexpr std::array CarPaints{palette::Red,   palette::Orange, palette::Yellow, palette::Green,
                               palette::Teal,  palette::Blue,   palette::Sky,    palette::Purple,
                               palette::White, palette::Steel};

CarModel BuildCar(Node& node, CarBody body);
/// Mud for the paint slot, which has no texture when clean.
const std::shared_ptr<const engine::Texture>& CarDirt();

VehicleModel BuildTanker(Node& node);
/// Brings the cleaning fluid, and fits the wash bay.
VehicleModel BuildFillerTruck(Node& node);

}  // namespace content
