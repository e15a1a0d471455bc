/*
 * Builds the player's node tree: a body with controller and capsule, a head on it, an eye with the
 * camera in the head, and the tools held under the eye. What the player aims with and carries
 * therefore follows the camera. BuildPlayer leaves the camera and the player in the shop's parts,
 * and the interaction system is built last because it needs that camera.
 */
#include "content/layers.h"
#include "content/models/hand_tools.h"
#include "content/shop/actions.h"
#include "content/shop/parts.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "game/interaction/interaction_system.h"
#include "game/player/player_manager.h"

namespace content {
namespace {

constexpr float EyeHeight = 1.65f;
constexpr float WalkingSpeed = 4.2f;
/// For screens wider than 17:9; the game manager widens it on the others.
constexpr float FieldOfView = 68;
/// Low enough that a box leaves the aim clear, and tipped so that one can see into it.
const Vec3 CarryPosition{0, -0.52f, 0.86f};
const Vec3 CarryAngles{-8, 0, 0};

/// A dot so near to the eye that nothing gets in front of it.
Node& BuildAimDot(Node& eye) {
    constexpr float Distance = 0.1f;
    // A share of the distance, so that the dot looks equally large on the screen if the distance
    // is changed.
    constexpr float Radius = 0.009f * Distance;
    Node& dot = eye.AddChild("Aim", {0, 0, Distance});
    AddModel(dot, [](const Shaper& m) {
        const Shaper bright = m.With(Finish::Unlit);
        bright.Flat({}, Ellipse(Vec2(1.5f * Radius), 16), palette::Ink);
        // Lies nearer to the eye than the ink disc, which stays visible around it as a rim and
        // keeps the dot readable on bright ground.
        bright.Flat({0, 0, -Radius}, Ellipse(Vec2(Radius), 16), palette::White);
    });
    return dot;
}

game::SprayTool& BuildSpray(Node& node) {
    auto& mist = BuildSprayBottle(node).tip->Add<engine::ParticleEmitter>();
    mist.speed = 2.5f;
    mist.lifetime = 0.4f;
    mist.startSize = 0.02f;
    mist.endSize = 0.14f;
    mist.startColor = palette::Sky.WithAlpha(0.7f);
    auto& spray = node.Add<game::SprayTool>();
    spray.particleSystem = mist;
    return spray;
}

game::WrenchTool& BuildRockingWrench(Node& node) {
    auto& wrench = node.Add<game::WrenchTool>();
    wrench.pivot = BuildWrench(node);
    wrench.rotateVector = {0, 0, 35};
    return wrench;
}

void BuildInteraction(Node& node, engine::Camera& camera) {
    Node& eye = camera.GetNode();
    auto& system = node.Add<game::InteractionSystem>();
    system.PlayerCamera = camera;
    // The dot hangs straight ahead of the eye, so the line through these two points runs along the
    // view.
    system.RayStart = eye;
    system.RayPoint = BuildAimDot(eye);
    system.GrabPosition = eye.AddChild("Hands", CarryPosition, CarryAngles);
    system.objectActions = AllActions();
}

}  // namespace

void BuildPlayer(Node& root, ShopParts& parts) {
    Node& body = Place(root, "Player", site::PlayerStart);
    // The aiming rays start at this body's own eye and must not hit its capsule.
    body.SetLayer(layer::IgnoredByRays);
    auto& controller = body.Add<engine::CharacterController>();
    body.Add<engine::CapsuleCollider>(controller.radius, controller.height, controller.center);

    Node& head = body.AddChild("Head", {0, EyeHeight, 0});
    Node& eye = head.AddChild("Eye");
    parts.camera = eye.Add<engine::Camera>();
    parts.camera->fieldOfView = FieldOfView;

    auto& player = body.Add<game::PlayerObject>();
    player._controller = controller;
    player._playerHeadTransform = head;
    player._cameraTransform = player._camera = eye;
    player._playerBaseSpeed = WalkingSpeed;
    // This assignment replaces the whole list, so the spray and the wrench can be appended only
    // after it.
    player.tools = BuildForecourtTools(eye);
    player.tools.emplace_back(BuildSpray(eye.AddChild("Spray", HeldToolPosition)));
    player.tools.emplace_back(BuildRockingWrench(eye.AddChild("Wrench", HeldToolPosition)));
    parts.player = player;

    root.AddChild("PlayerManager").Add<game::PlayerManager>()._playerObject = player;
    BuildInteraction(root.AddChild("Interaction"), *parts.camera);
}

}  // namespace content
