#pragma once

#include <memory>

#include "framework/foundation/service/core_service.h"
#include "framework/foundation/service/service_info.h"
#include "framework/tester_overlay/configuration/config_node.h"
#include "framework/tester_overlay/fps_counter/fps_graph_displayer.h"

namespace Quorvel::VazezaDID::FpsCounter {

/// Measures every frame's real duration and, when asked, draws the recent ones as a graph above the game,
/// whether or not the overlay is open.
class FpsCounterService final : public CoreService {
public:
    static ServiceInfo Info();

    /// Shows the graph where it was last placed, or in a strip along the bottom.
    void SetVisbile(bool visible);
    void Show() { SetVisbile(true); }
    void Hide() { SetVisbile(false); }
    bool IsVisible() const { return isVisible; }

    void StartMeasurements();
    void StopMeasurements();
    bool IsMeasuring() const { return isMeasuring; }
    void PlaceFPSMarker(const std::string& description);
    void Reset();

    FpsGraphDisplayer* Displayer() const { return displayer.get(); }
    const Output::FrameTimeBuffer* Samples() const { return samples.get(); }
    Configuration::FPSCounterSettings& Settings() const { return *settings; }

private:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnUpdate();
    void RedrawTextureOnGUIIfVisible();
    void ShowDrawing(bool shown);

    std::shared_ptr<Configuration::FPSCounterSettings> settings =
        std::make_shared<Configuration::FPSCounterSettings>();
    std::shared_ptr<Output::FrameTimeBuffer> samples;
    std::unique_ptr<FpsGraphDisplayer> displayer;
    base::Lifetime measuring;
    base::Lifetime drawing;
    base::Lifetime overlayEvents;
    bool isVisible = false;
    bool isMeasuring = false;
};

}  // namespace Quorvel::VazezaDID::FpsCounter
