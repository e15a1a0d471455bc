/*
 * Asks for a rating through three panels, of which one shows at a time. `Show` stops game time and
 * `Hide` releases it, so every way out below ends in `Hide`.
 */
#include "game/screens/dialogs/rate_my_app_screen.h"

#include "base/text.h"
#include "engine/canvas/graphics.h"
#include "game/analytics/rate_my_app.h"
#include "game/clock/game_time_manager.h"
#include "game/save/data_saver.h"
#include "game/strings/localization_manager.h"

namespace game {

namespace {

constexpr int DaysAfterSupport = 5;
constexpr int DaysAfterNotNow = 1;

}  // namespace

void RateMyAppScreen::Show() {
    BaseUIScreen::Show();
    GameTimeManager::Instance()->AddTimeScaleModifier(this, 0);
    // The breaks go in before the name does, which is shown as it was typed.
    const std::string pattern = base::ReplaceAll(Localized("UI_RATE_US_DESC"), "\\n", "\n");
    RateUsMessage->SetText(base::Format(pattern, DataSaver::Instance()->GetShopName()));
    ShowPanel(*AreYouHavingFunScreen);
}

void RateMyAppScreen::Hide() {
    // The modifier is registered under this screen, so the same pointer has to be given to remove
    // it.
    GameTimeManager::Instance()->RemoveTimeScaleModifier(this);
    BaseUIScreen::Hide();
}

void RateMyAppScreen::ShowPanel(const engine::Node& panel) {
    for (const auto& each : {AreYouHavingFunScreen, HelpUsImproveScreen, AwesomeScreen}) {
        // Panels are compared by address, so passing a node other than these three would hide them
        // all.
        each->SetActive(each == &panel);
    }
}

void RateMyAppScreen::RateUs() {
    RateMyApp::Instance()->ShowRateApp();
    Hide();
}

void RateMyAppScreen::HelpAndSupport() {
    RateMyApp::Instance()->OpenSupportEmail();
    RateMyApp::Instance()->SetRateCooldownDays(DaysAfterSupport);
    Hide();
}

void RateMyAppScreen::CloseWithCooldown() {
    RateMyApp::Instance()->SetRateCooldownDays(DaysAfterNotNow);
    Hide();
}

// Leaves the rating cooldown as it is, unlike `CloseWithCooldown`, which sets it to 1 day.
void RateMyAppScreen::Close() {
    Hide();
}

}  // namespace game
