/*
 * Shows each status text in the label of the status bar and fades it by a scheduled item on that
 * label. The item and this object share one Fade, so a new text can restart a fade in progress by
 * resetting its phase.
 */
#include "framework/tester_overlay/output/status_displayer.h"

#include <algorithm>

#include "engine/document/document.h"
#include "engine/scene/time.h"
#include "framework/tester_overlay/styles.h"

namespace Quorvel::VazezaDID::Output {

namespace doc = engine::document;

StatusDisplayer::StatusDisplayer(doc::Document& document) {
    const doc::ElementPtr root = document.Root();
    const doc::ElementPtr bar = root ? root->Find(Styles::UIObjectNames::StatusBar) : nullptr;
    if (!bar) return;
    std::shared_ptr<doc::Label> label = bar->Find<doc::Label>();
    if (!label) {
        label = bar->AddNew<doc::Label>();
        label->AddClass(std::string(Styles::UIStyles::statusText));
    }
    statusLabel = label;
}

void StatusDisplayer::DisplayStatus(const std::string& text) {
    const auto label = statusLabel.lock();
    if (!label) return;
    label->SetText(text);
    fade->phase = 0;
    // The running item continues from phase 0; a second item would advance the same phase twice a
    // frame and halve the fade.
    if (const auto running = fade->running.lock(); running && running->isRunning) return;
    const std::weak_ptr<doc::Label> weakLabel = label;
    fade->running = label->ScheduleUntil(
        [state = fade, weakLabel] {
            // At speed 2 a frame of 0.1 seconds adds 0.2, so five such frames end the fade.
            state->phase = std::min(state->phase + engine::Time().delta * fadeSpeed, 1.f);
            if (const auto shown = weakLabel.lock()) Apply(*shown, state->phase);
        },
        [state = fade] { return state->phase >= 1; });
    Apply(*label, 0);
}

void StatusDisplayer::Apply(doc::Label& label, float phase) {
    const float f = std::clamp(phase, 0.f, 1.f);
    label.style.color = engine::Mix(color, engine::colors::White, f);
    // Runs from 1 at phase 0 through 0.7 at 0.5 to 0.4 at 1.
    label.style.opacity = 1 + f * (targetOpacity - 1);
}

}  // namespace Quorvel::VazezaDID::Output
