/*
 * Collects frame durations in a ring buffer and draws them through the document handler's
 * immediate-mode event. Measuring and drawing are separate subscriptions, each ended by renewing
 * its lifetime, so samples can be gathered while no graph shows. The displayer shares the settings
 * and the buffer with the service.
 */
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"

#include "engine/scene/time.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/engine_host/engine_host_service.h"
#include "framework/foundation/tester/prefs_param.h"
#include "framework/tester_overlay/document_handler.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID::FpsCounter {
namespace {

/// Where a graph goes that was never placed: a strip along the bottom.
constexpr float DefaultXStart = 0.02f, DefaultXEnd = 0.98f, DefaultYStart = 0.86f, DefaultYEnd = 0.95f;

float Remembered(const char* key, float fallback) {
    return Configuration::FloatParam(key, fallback).Value();
}

}  // namespace

ServiceInfo FpsCounterService::Info() {
    return {.required = Services<VazezaDIDService, Engine::IEngineHostService>()};
}

void FpsCounterService::OnInitialize() {
    // The texture cannot be narrower than its stripes, nor the ring buffer empty.
    const auto configured = Configuration::GetConfigNode();
    // Points at the counter's part of the configuration but shares ownership of the whole node,
    // keeping it alive. The limits applied below therefore change the configuration itself.
    settings =
        std::shared_ptr<Configuration::FPSCounterSettings>(configured, &configured->fpsCounterSettings);
    settings->sampleCount = std::max(settings->sampleCount, FpsGraphDisplayer::StripeParts);
    settings->textureHeight = std::max(settings->textureHeight, 1);
    // Sized only after the limit above has been applied.
    samples = std::make_shared<Output::FrameTimeBuffer>(settings->sampleCount);
    displayer = std::make_unique<FpsGraphDisplayer>(settings, samples);
    if (settings->captureInTheBackground) return StartMeasurements();
    if (auto* overlay = Core::GetService<IVazezaDIDService>()) {
        overlay->OnVisibilityChanged.Subscribe(&overlayEvents, [this](bool shown) {
            // Only showing matters: closing the overlay again does not stop the measuring.
            if (shown) StartMeasurements();
        });
    }
}

void FpsCounterService::OnDeinitialize() {
    StopMeasurements();
    // Without this, the next opening of the overlay would start measuring again.
    overlayEvents.RenewLifetime();
    // The graph would stay frozen on the screen, with nothing left to hide it.
    ShowDrawing(false);
    isVisible = false;
}

void FpsCounterService::SetVisbile(bool visible) {
    if (visible == isVisible || !displayer) return;
    if (visible) {
        // Read at each showing, so the graph appears where the sliders last put it.
        displayer->SetXStart(Remembered("fpsXStart", DefaultXStart));
        displayer->SetXEnd(Remembered("fpsXEnd", DefaultXEnd));
        displayer->SetYStart(Remembered("fpsYStart", DefaultYStart));
        displayer->SetYEnd(Remembered("fpsYEnd", DefaultYEnd));
    }
    isVisible = visible;
    ShowDrawing(visible);
    // Hiding does not stop measuring, so the graph has recent samples when shown again.
    if (visible) StartMeasurements();
}

void FpsCounterService::ShowDrawing(bool shown) {
    // Ends any earlier subscription first, so the graph is never drawn twice in a pass.
    drawing.RenewLifetime();
    if (!shown) return;
    VazezaDIDDocumentHandler::Instance()->onGUIEvent.Subscribe(
        &drawing, [this](engine::document::ImmediateGui& gui) { displayer->Draw(gui); });
}

void FpsCounterService::StartMeasurements() {
    if (isMeasuring) return;
    auto* host = Core::GetService<Engine::IEngineHostService>();
    // Leaves isMeasuring false, so a later call can try again.
    if (!host) return;
    isMeasuring = true;
    host->Frame.Subscribe(&measuring, [this] {
        // The sample is added first, so the redrawn texture includes it.
        OnUpdate();
        RedrawTextureOnGUIIfVisible();
    });
}

void FpsCounterService::StopMeasurements() {
    if (!isMeasuring) return;
    isMeasuring = false;
    measuring.RenewLifetime();
}

void FpsCounterService::OnUpdate() {
    // Unscaled time keeps slow motion or a paused game from distorting the graph.
    samples->Add(engine::Time().unscaledDelta);
}

void FpsCounterService::RedrawTextureOnGUIIfVisible() {
    if (isVisible) displayer->RedrawTexture();
}

void FpsCounterService::PlaceFPSMarker(const std::string&) {
    // The marker goes into the same ring buffer as the durations and takes up one entry; the
    // description is not used.
    if (samples) samples->Add(Output::FrameTimeBuffer::Marker);
}

void FpsCounterService::Reset() {
    if (samples) samples->Clear();
}

}  // namespace Quorvel::VazezaDID::FpsCounter
