/*
 * Writes the money, level and calendar labels of the HUD. Money and level are pushed in by
 * callers, while the calendar looks at the clock each frame and rewrites a label when its value
 * has moved on. The labels with localized words are also redrawn when the language changes.
 */
#include "game/hud/status_views.h"

#include <cmath>

#include "base/text.h"
#include "engine/canvas/graphics.h"
#include "engine/localization/localization.h"
#include "game/checkout/price_label.h"
#include "game/clock/game_time_manager.h"
#include "game/hud/progress_bar.h"
#include "game/screens/screen_support.h"
#include "game/strings/localization_manager.h"
#include "game/utility/utils.h"

namespace game {

void CurrencyCounters::UpdateDollars(float dollars) {
    Dollars->SetText(DollarText(dollars));
}

void CurrencyCounters::UpdatePremium(int premium) {
    PremiumCurrency->SetText(PremiumText(premium));
}

void StoreLevelView::OnStart() {
    engine::Strings().LanguageChanged.Subscribe(this, &StoreLevelView::ShowLevel);
}

void StoreLevelView::UpdateValue(int level, float fraction) {
    // Kept so that a language change can redraw the label without a caller passing the level
    // again.
    lastLevel = level;
    ShowLevel();
    progress->UpdateValue(fraction);
}

void StoreLevelView::ShowLevel() {
    label->SetText(base::Format("{0} {1}", Localized("UI_STORE_LEVEL"), lastLevel));
}

void CalendarView::OnStart() {
    GameTimeManager::e_OnDayStateChanged().Subscribe(this, &CalendarView::ShowHour);
    engine::Strings().LanguageChanged.Subscribe(this, &CalendarView::ShowDay);
    ShowDay();
}

void CalendarView::OnFrame() {
    const GameTimeManager& clock = *GameTimeManager::Instance();
    // With `prevTime` at 9.5, a time of 10.4 leaves the label alone and 10.5 updates it. The
    // absolute value also catches a clock that is set back, and the initial -1 makes the first
    // frame draw any time from 0 up.
    if (std::abs(clock.CurrentTime() - prevTime) >= 1) ShowHour();
    if (clock.CurrentDayType() != dayType) ShowDay();
}

void CalendarView::ShowDay() {
    dayType = GameTimeManager::Instance()->CurrentDayType();
    // The keys count from 1, so a day type of 0 reads `DAY_1`.
    dayLabel->SetText(base::ToUpper(Localized(base::Format("DAY_{0}", static_cast<int>(dayType) + 1))));
}

void CalendarView::ShowHour() {
    prevTime = GameTimeManager::Instance()->CurrentTime();
    hourLabel->SetText(Utils::GetHourTime(prevTime));
}

}  // namespace game
