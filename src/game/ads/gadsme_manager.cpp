/*
 * Switches the in-world ads on and off and, in the frame a touch begins, decides for each active
 * ad whether it can be clicked. An ad qualifies when no touch is over the interface and the ad is
 * near enough, turned the right way and in clear view. `currentCamera` is the viewpoint for these
 * tests and is also handed to the SDK.
 */
#include "game/ads/gadsme_manager.h"

#include "base/log.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/utility/utils.h"
#include "sdk/in_world_ads.h"
#include "sdk/plugins.h"

namespace game {

namespace {

sdk::IInWorldAds& Sdk() {
    return sdk::Get<sdk::IInWorldAds>();
}

}  // namespace

void GadsmeAdController::SetClickable(bool clickable) {
    gadsmePlacement->SetClickInteraction(clickable);
}

void GadsmeManager::Initialize() {
    base::LogInfo("[GadsmeManager] Initialize");
    isSystemOn = true;
    // Relies on `isSystemOn` being set already, since `OnCameraChange` passes the camera to the
    // SDK only while the system is on.
    OnCameraChange(defaultCamera);
    Sdk().Initialize();
}

void GadsmeManager::TurnOff() {
    base::LogInfo("[GadsmeManager] TurnOff");
    isSystemOn = false;
    ShowContainers(false);
}

void GadsmeManager::OnCameraChange(engine::Ref<engine::Camera> camera) {
    currentCamera = camera;
    if (isSystemOn) Sdk().SetCamera(camera.Get());
}

void GadsmeManager::ShowContainers(bool shown) {
    for (const auto& container : containers) container->SetActive(shown);
}

void GadsmeManager::OnFrame() {
    if (!currentCamera || !isSystemOn || !engine::Input().Primary().wentDown) return;
    const bool blocked = IsAnyTouchOverInterface();
    for (const auto& ad : ads) {
        if (ad->GetNode().IsActiveInHierarchy()) ad->SetClickable(!blocked && IsWithinReach(ad->GetNode()));
    }
}

bool GadsmeManager::IsAnyTouchOverInterface() const {
    const auto events = engine::EventSystem::Current();
    // Without an event system nothing can be tested, so the touch counts as blocked and the ads
    // become unclickable.
    if (!events) return true;
    for (const engine::Pointer& touch : engine::Input().Pointers()) {
        for (const auto& hit : events->RaycastAll(touch.position)) {
            if (hit != uiElementToIgnore) return true;
        }
    }
    return false;
}

bool GadsmeManager::IsWithinReach(const engine::Node& ad) const {
    const engine::Node& eye = currentCamera->GetNode();
    const engine::Vec3 toAd = ad.Position() - eye.Position();
    const float distance = glm::length(toAd);
    if (!ValidateAdDistance(distance)) return false;
    // The ad's forward axis points away from the viewer, so looking at it head-on gives an angle
    // of 0. The limit itself is excluded: with a maximum of 60, 59 passes and 60 fails.
    if (Utils::GetAngleBetweenForwards(eye.Forward(), ad.Forward()) >= maxAngleToClickAd) return false;
    const auto hit = engine::physics::Raycast({eye.Position(), engine::Normalized(toAd)}, distance,
                                              engine::AllLayers, engine::physics::Triggers::Ignore);
    // The ray stops at the ad's position, so things behind it do not matter. Hitting nothing means
    // a clear view, and so does a first hit on a layer in `layerMask`.
    return !hit || Utils::CompareLayers(hit->collider->GetNode().Layer(), layerMask);
}

void GadsmeManager::DebugTurnOn() {
    // `Initialize` does not show the containers, so they need the separate call below after a
    // `TurnOff`.
    if (!isSystemOn) Initialize();
    base::LogInfo("[GadsmeManager] TurnOn");
    ShowContainers(true);
}

void GadsmeManager::DebugLogLevelDebug() const {
    base::LogInfo("[GadsmeManager] GadsmeSDK.LogLevel: {0}", Sdk().LogLevel());
}

void GadsmeManager::DebugSetLevelDebug() {
    Sdk().SetLogLevel(sdk::InWorldAdsLogLevel::Debug);
}

void GadsmeManager::DebugSetLevelWarning() {
    Sdk().SetLogLevel(sdk::InWorldAdsLogLevel::Warning);
}

void GadsmeManager::DebugSetLevelError() {
    Sdk().SetLogLevel(sdk::InWorldAdsLogLevel::Error);
}

}  // namespace game
