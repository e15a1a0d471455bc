/*
 * Forwards visibility to the view and draws one fraction both as a bar and as a percentage.
 */
#include "game/screens/trade/washing_progress_ui.h"

#include "base/format.h"
#include "base/numbers.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/view.h"

namespace game {

void WashingProgressUI::Show() {
    uiView->Show();
}

void WashingProgressUI::Hide() {
    uiView->Hide();
}

void WashingProgressUI::Render(float fill) {
    fillImage->SetFillAmount(fill);
    // Rounded down, so 0.999 still reads 99%.
    fillLabel->SetText(base::Format("{0}%", base::FloorToInt(fill * 100)));
}

}  // namespace game
