/*
 * Builds the page that controls the frame-rate graph and the target frame rate. Its handlers look
 * up the counter service each time they run, so the page can be built and used while the service
 * is absent. The opacity and position sliders use preference keys, and the service reads the same
 * position keys when it shows the graph.
 */
#include "framework/tester_overlay/fps_counter/fps_counter_foldout.h"

#include <array>
#include <cmath>

#include "base/format.h"
#include "engine/scene/time.h"
#include "framework/foundation/core/core.h"
#include "framework/tester_overlay/fps_counter/fps_counter_service.h"
#include "framework/tester_overlay/vazezadid_service.h"

namespace Quorvel::VazezaDID::FpsCounter {
namespace {

// Fractions of the screen in the order X start, X end, Y start, Y end, with Y growing downwards.
// These are also the fallback values of the positioning sliders.
constexpr std::array<float, 4> TopStrip{0.025f, 0.98f, 0.01f, 0.12f};
// The same numbers as the service's default for a graph that was never placed.
constexpr std::array<float, 4> BottomStrip{0.02f, 0.98f, 0.86f, 0.95f};

FpsCounterService* Service() {
    return Core::GetService<FpsCounterService>();
}

}  // namespace

void FpsCounterFoldout::FillContent(IElementFactory& factory) {
    const auto show = factory.AddButton("Show Fps Counter", {});
    const auto hide = factory.AddButton("Hide Fps Counter", {});
    hide->SetEnabled(false);
    // Both buttons' handlers need both buttons, so the references are weak; strong ones would make
    // the buttons keep each other alive. Choosing true disables Show and enables Hide.
    const auto choose = [weakShow = std::weak_ptr(show), weakHide = std::weak_ptr(hide)](bool visible) {
        if (auto* fps = Service()) fps->SetVisbile(visible);
        if (const auto button = weakShow.lock()) button->SetEnabled(!visible);
        if (const auto button = weakHide.lock()) button->SetEnabled(visible);
    };
    show->Clicked.Subscribe(nullptr, [choose] { choose(true); });
    hide->Clicked.Subscribe(nullptr, [choose] { choose(false); });

    const auto opacity = factory.GetSlider("Opacity", "fpsOpacity", 0.8f, [](float value) {
        if (auto* fps = Service(); fps && fps->Displayer()) {
            // Written before PrepareTexture runs, because the displayer shares this settings
            // object.
            fps->Settings().opacity = value;
            fps->Displayer()->PrepareTexture();
        }
    });
    // Starting at 0.2 keeps the slider from fading the graph out entirely; the upper end is never
    // below 1.
    opacity->SetRange(0.2f, std::max(opacity->HighValue(), 1.f));
    factory.Add(opacity);

    BuildPositioning(factory);

    const auto rate = factory.AddSlider("Target Frame Rate", 5, 60, 60);
    rate->ValueChanged.Subscribe(nullptr, [weak = std::weak_ptr(rate)](float value) {
        // The cast drops the fraction, so 59.7 sets 59. The slider is then moved to the rate
        // actually in force, without notifying, since a notification would run this handler again.
        engine::Time().targetFrameRate = static_cast<int>(value);
        if (const auto held = weak.lock())
            held->SetValueWithoutNotify(static_cast<float>(engine::Time().targetFrameRate));
        if (auto* overlay = Core::GetService<VazezaDIDService>()) {
            overlay->DisplayStatus(
                base::Format("Set target frame rate = {0} ", engine::Time().targetFrameRate));
        }
    });
    factory.AddButton("Place marker", [] {
        if (auto* fps = Service()) fps->PlaceFPSMarker({});
    });
}

void FpsCounterFoldout::BuildPositioning(IElementFactory& factory) {
    IElementFactory& place = factory.AddSubFactory("Positioning");
    using Setter = void (FpsGraphDisplayer::*)(float);
    const std::array<std::pair<const char*, const char*>, 4> edges{
        {{"X Start", "fpsXStart"}, {"X End", "fpsXEnd"}, {"Y Start", "fpsYStart"}, {"Y End", "fpsYEnd"}}};
    // Matched by index with the captions above, the strips and the sliders below, so all must keep
    // the same order.
    const std::array<Setter, 4> setters{&FpsGraphDisplayer::SetXStart, &FpsGraphDisplayer::SetXEnd,
                                        &FpsGraphDisplayer::SetYStart, &FpsGraphDisplayer::SetYEnd};
    std::array<std::weak_ptr<doc::Slider>, 4> sliders;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        const Setter set = setters[edge];
        const auto apply = [set](float value) {
            if (auto* fps = Service(); fps && fps->Displayer()) (fps->Displayer()->*set)(value);
        };
        const auto slider = place.GetSlider(edges[edge].first, edges[edge].second, TopStrip[edge], apply);
        slider->SetRange(0, 1);
        place.Add(slider);
        sliders[edge] = slider;
        // Gives the displayer the slider's starting value, which no change event would deliver.
        apply(slider->Value());
    }
    const auto moveTo = [sliders](const std::array<float, 4>& strip) {
        for (std::size_t edge = 0; edge < sliders.size(); ++edge) {
            // SetValue notifies, so each slider's own handler moves the graph; for the bottom
            // strip, Y Start becomes 0.86 and Y End 0.95.
            if (const auto slider = sliders[edge].lock()) slider->SetValue(strip[edge]);
        }
    };
    place.AddButton("Position on top", [moveTo] { moveTo(TopStrip); });
    place.AddButton("Position on Bottom", [moveTo] { moveTo(BottomStrip); });
}

}  // namespace Quorvel::VazezaDID::FpsCounter
