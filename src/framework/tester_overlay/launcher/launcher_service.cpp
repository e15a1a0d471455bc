#include "framework/tester_overlay/launcher/launcher_service.h"

#include "base/error.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/tester/overlay_service.h"

namespace Quorvel::VazezaDID::Launcher {

ServiceInfo VazezaDIDLauncherService::Info() {
    return {.required = Services<>(), .after = Services<Engine::IEngineHostService, IVazezaDIDService>()};
}

void VazezaDIDLauncherService::OnInitialize() {
    if (Core::IsInitialized()) {
        OnCoreInitialized(this, Life());
    } else {
        Core::InitializationSucceeded().Subscribe(&hooks, [this] { OnCoreInitialized(this, Life()); });
    }
}

base::Task<> VazezaDIDLauncherService::OnCoreInitialized(VazezaDIDLauncherService* self,
                                                         base::LifeToken life) {
    self->hooks.RenewLifetime();
    try {
        const auto node = Configuration::GetConfigNode();
        const auto answer = co_await Configuration::VazezaDIDConfigNode::UpdateRemoteConfigAsync(node);
        if (!life.IsAlive() || answer == Configuration::RemoteFlagState::Disabled) co_return;
        self->node = node;
        self->configuration = &node->launcherConfiguration;
        if (self->configuration->sequence.size() < Configuration::LauncherConfiguration::ShortestSequence) {
            Log::InfoFormat("[{0}] Not starting, sequence too short", "VazezaDIDLauncherService");
            co_return;
        }
        auto* host = Core::GetService<Engine::IEngineHostService>();
        if (!host) throw base::NullReferenceException("There is no engine host.");
        if (!node->generalConfiguration.disableVazezaDID) {
            host->Frame.Subscribe(&self->hooks, [self] { self->OnUpdate(); });
            self->watching = true;
        }
        self->nextCorner = self->configuration->sequence.front();
    } catch (...) {
        Log::ErrorFormat("[VazezaDID] Failed to initialize launcher service: {0}",
                         base::Describe(std::current_exception()));
    }
}

void VazezaDIDLauncherService::OnDeinitialize() {
    hooks.RenewLifetime();
    watching = false;
}

void VazezaDIDLauncherService::OnUpdate() {
    // A turned device or a resized window moves the zones; they follow one frame later.
    if (engine::Screen().Size() != screenSize) {
        screenSize = engine::Screen().Size();
        RecalculateScreen(this, hooks.Life());
    }
    const engine::InputState& input = engine::Input();
    const std::span<const engine::Pointer> pointers = input.Pointers();
    if (pointers.empty()) return;
    const engine::Pointer& first = pointers.front();
    if (first.wentDown) return ResetTracking();
    if (!first.held) return;
    TrackTouch(first.position);
}

base::Task<> VazezaDIDLauncherService::RecalculateScreen(VazezaDIDLauncherService* self,
                                                         base::LifeToken life) {
    co_await base::Yield();
    if (!life.IsAlive()) co_return;
    try {
        self->screenSize = engine::Screen().Size();
        self->CalculateScreenCorners();
    } catch (...) {
        Log::ErrorFormat("[VazezaDID] Failed to calculate screen corners: {0}",
                         base::Describe(std::current_exception()));
    }
}

void VazezaDIDLauncherService::CalculateScreenCorners() {
    const float c =
        configuration ? configuration->cornerSize : Configuration::LauncherConfiguration().cornerSize;
    const engine::Vec2 size = engine::Screen().Size();
    vTopLeft = {c * size.x, (1 - c) * size.y};
    vBottomLeft = {c * size.x, c * size.y};
    vTopRight = {(1 - c) * size.x, (1 - c) * size.y};
    vBottomRight = {(1 - c) * size.x, c * size.y};
}

ScreenCorner VazezaDIDLauncherService::GetCorner(engine::Vec2 p) const {
    if (p.x <= vTopLeft.x && p.y >= vTopLeft.y) return ScreenCorner::TopLeft;
    if (p.x <= vBottomLeft.x && p.y <= vBottomLeft.y) return ScreenCorner::BottomLeft;
    if (p.x >= vTopRight.x && p.y >= vTopRight.y) return ScreenCorner::TopRight;
    if (p.x >= vBottomRight.x && p.y <= vBottomRight.y) return ScreenCorner::BottomRight;
    return ScreenCorner::None;
}

void VazezaDIDLauncherService::TrackTouch(engine::Vec2 position) {
    const ScreenCorner corner = GetCorner(position);
    if (!configuration) return;
    const auto& sequence = configuration->sequence;
    if (currentSequenceIndex >= sequence.size() || corner == lastCorner) return;
    lastCorner = corner;
    if (corner == nextCorner) {
        if (++currentSequenceIndex < sequence.size()) {
            nextCorner = sequence[currentSequenceIndex];
            return;
        }
        ShowVazezaDID();
        return ResetTracking();
    }
    if (corner == ScreenCorner::None) return;
    ResetTracking();
}

void VazezaDIDLauncherService::ResetTracking() {
    currentSequenceIndex = 0;
    if (configuration && !configuration->sequence.empty()) nextCorner = configuration->sequence.front();
    lastCorner = ScreenCorner::None;
}

void VazezaDIDLauncherService::ShowVazezaDID() const {
    if (auto* overlay = Core::GetService<IVazezaDIDService>()) overlay->Show();
}

}  // namespace Quorvel::VazezaDID::Launcher
