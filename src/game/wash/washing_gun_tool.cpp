/*
 * Turns a held pointer and a car in the sights into washing progress and spray. OnFrame reports a
 * hit to the washing game, then has SetSpraying switch the gun's particles and the station's foam,
 * which follow the time of the last hit rather than the hit itself.
 */
#include "game/wash/washing_gun_tool.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/scene/time.h"
#include "game/cars/client_car.h"
#include "game/wash/washing_minigame_manager.h"
#include "game/wash/washing_station.h"
#include "game/wash/washing_stations_manager.h"

namespace game {
namespace {

constexpr float SprayLingerSeconds = 0.2f;
/// The share of the screen, from the left, that belongs to the walking stick.
constexpr float StickShare = 1.f / 3;

bool IsTriggerHeld() {
    const engine::Pointer& pointer = engine::Input().Primary();
    // On a screen 1920 wide, presses at 640 or further left do not spray.
    return pointer.held && pointer.position.x > engine::Screen().Size().x * StickShare;
}

}  // namespace

void WashingGunTool::OnFrame() {
    WashingMinigameManager& wash = *WashingMinigameManager::Instance();
    const double now = engine::Time().now;
    if (wash.IsRunning() && IsTriggerHeld() && IsAimedAtCar()) {
        lastHitTime = now;
        wash.RegisterProgress();
    }
    // IsRunning is asked again because RegisterProgress may just have finished the game. The
    // linger bridges short misses: 0.1 seconds without a hit keeps the spray on, 0.2 ends it.
    SetSpraying(wash.IsRunning() && lastHitTime && now - *lastHitTime < SprayLingerSeconds);
}

void WashingGunTool::OnDisable() {
    SetSpraying(false);
}

bool WashingGunTool::IsAimedAtCar() const {
    const engine::Ray aim =
        (camera ? camera : engine::Camera::Main())->ScreenPointToRay(engine::Screen().Size() / 2.f);
    const auto hit =
        engine::physics::Raycast(aim, rayDistance, engine::AllLayers, engine::physics::Triggers::Ignore);
    return hit && hit->collider->GetNode().GetInParents<ClientCar>();
}

void WashingGunTool::SetSpraying(bool spraying) {
    // Only a change of state gets past here, so the station is not told the same thing every
    // frame.
    if (std::exchange(particlesActive, spraying) == spraying) return;
    particles->emitting = spraying;
    const auto stations = WashingStationsManager::Instance();
    // The scene may be going down around the gun.
    const auto station = stations ? stations->GetWashingStation() : nullptr;
    if (!station) return;
    if (spraying) {
        station->EnableWashingParticlesOnWashingToolHit();
    } else {
        station->DisableWashingParticlesOnWashingToolHit();
    }
}

}  // namespace game
