#pragma once

#include <memory>

#include "base/task.h"
#include "engine/math/vector.h"
#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"
#include "framework/tester_overlay/configuration/config_node.h"

namespace engine {
class Node;
}

namespace Quorvel::VazezaDID::Launcher {

using Configuration::ScreenCorner;

/// Opens the overlay when one press or drag passes the screen's corners in the configured order.
class VazezaDIDLauncherService final : public CoreService {
public:
    static ServiceInfo Info();

    /// A point in pixels from the bottom left.
    void TrackTouch(engine::Vec2 position);
    ScreenCorner GetCorner(engine::Vec2 position) const;
    void ResetTracking();
    void CalculateScreenCorners();
    /// Whether the gesture is being watched.
    bool IsWatching() const { return watching; }
    ScreenCorner NextCorner() const { return nextCorner; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;

    static base::Task<> OnCoreInitialized(VazezaDIDLauncherService* self, base::LifeToken life);
    static base::Task<> RecalculateScreen(VazezaDIDLauncherService* self, base::LifeToken life);
    void OnUpdate();
    void ShowVazezaDID() const;

    ScreenCorner lastCorner = ScreenCorner::None;
    engine::Vec2 screenSize{};  ///< The screen for which the zones were computed; zero at first.
    std::shared_ptr<Configuration::VazezaDIDConfigNode> node;
    Configuration::LauncherConfiguration* configuration = nullptr;
    engine::Vec2 vTopLeft{}, vBottomLeft{}, vTopRight{}, vBottomRight{};
    std::size_t currentSequenceIndex = 0;
    ScreenCorner nextCorner = ScreenCorner::TopLeft;
    base::Lifetime hooks;
    bool watching = false;
};

}  // namespace Quorvel::VazezaDID::Launcher
