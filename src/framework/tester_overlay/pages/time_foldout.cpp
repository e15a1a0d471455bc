#include "framework/tester_overlay/pages/time_foldout.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/scene/time.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/tester/element_factory.h"
#include "framework/foundation/tester/overlay_service.h"

namespace Quorvel::VazezaDID {
namespace {

constexpr float LongestTimeScale = 2;
constexpr float LowestFrameRate = 5;
constexpr float HighestFrameRate = 60;

}  // namespace

void TimeFoldout::FillContent(IElementFactory& factory) {
    const auto scaleLabel = factory.AddLabel("Time scale:");
    slider = factory.AddSlider("Time Scale:", 0, LongestTimeScale, engine::Time().scale,
                               [scaleLabel = scaleLabel.get()](float value) {
                                   engine::Time().scale = value;
                                   scaleLabel->SetText(base::Format("Time scale: {0}", engine::Time().scale));
                               });

    frameRateLabel = factory.AddLabel("Target Frame Rate");
    slider2 = factory.AddSlider("Target Frame Rate", LowestFrameRate, HighestFrameRate, HighestFrameRate,
                                [this, life = Life()](float value) {
                                    if (life.IsAlive()) SetFrameRate(base::TruncateToInt(value));
                                });

    const std::pair<const char*, float> presets[] = {{"Freeze time", 0},
                                                     {"Normal time", 1},
                                                     {"Time Scale=0.25", 0.25f},
                                                     {"Time Scale=2", 2},
                                                     {"Time Scale=4", 4}};
    for (const auto& [caption, scale] : presets)
        factory.AddButton(caption, [this, life = Life(), scale] {
            if (life.IsAlive()) SetTime(scale);
        });
}

void TimeFoldout::SetTime(float scale) {
    if (slider) slider->SetValueWithoutNotify(scale);
    engine::Time().scale = scale;
}

void TimeFoldout::SetFrameRate(int framesPerSecond) {
    engine::Time().targetFrameRate = framesPerSecond;
    if (slider2) slider2->SetValueWithoutNotify(static_cast<float>(framesPerSecond));
    if (frameRateLabel)
        frameRateLabel->SetText(base::Format("Target Frame Rate ={0}", engine::Time().targetFrameRate));
    if (auto* overlay = Core::GetService<IVazezaDIDService>())
        overlay->DisplayStatus(base::Format("Set target frame rate = {0} ", framesPerSecond));
}

}  // namespace Quorvel::VazezaDID
