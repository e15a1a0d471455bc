/*
 * Asks for a rating at most once per cooldown and runs the store's review flow as a routine. The
 * popup and the flow are separate entry points that meet in the save: the popup records the
 * attempt, and a review flow that ends without error marks the game as rated, which stops further
 * popups.
 */
#include "game/analytics/rate_my_app.h"

#include "base/clock.h"
#include "base/log.h"
#include "engine/net/url.h"
#include "engine/platform/application.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/dialogs/rate_my_app_screen.h"
#include "game/screens/main_ui_manager.h"
#include "sdk/plugins.h"
#include "sdk/review_flow.h"

namespace game {

void RateMyApp::ShowRateMyAppPopup() {
    DataSaver& save = *DataSaver::Instance();
    if (save.GetAppRated()) return;
    const base::DateTime now = base::RealClock().LocalNow();
    // The cooldown counts from the last attempt in local time: after an attempt on the 1st at noon
    // with 3 days set, the popup can return only after noon on the 4th. The days are read at each
    // call, so a new setting also affects an attempt already made.
    if (now <= save.GetLastAppRateAttempt() + base::TimeSpan::FromDays(save.GetAppRateCooldownDays())) return;
    // Recorded before the screen opens, so closing it without rating starts the cooldown as well.
    save.SetLastAppRateAttempt(now);
    MainUi().RateMyAppScreen->Show();
}

void RateMyApp::SetRateCooldownDays(int days) {
    DataSaver::Instance()->SetAppRateCooldownDays(days);
}

void RateMyApp::ShowRateApp() {
    StartRoutine(ShowRating());
}

engine::Routine RateMyApp::ShowRating() {
    sdk::IReviewFlow& flow = sdk::Get<sdk::IReviewFlow>();
    const base::Task<sdk::ReviewRequest> request = flow.Request();
    // The result may be read only once the task is complete, so the routine waits for that first.
    co_await engine::Until([&] { return request.IsCompleted(); });
    if (request.Result().error != sdk::ReviewError::NoError) {
        base::LogError("Rate APP error: {0}", request.Result().error);
        co_return;
    }
    const base::Task<sdk::ReviewError> launch = flow.Launch(request.Result().reviewInfo);
    co_await engine::Until([&] { return launch.IsCompleted(); });
    if (launch.Result() == sdk::ReviewError::NoError) {
        DataSaver::Instance()->SetAppRated(true);
    } else {
        // The game stays unrated after an error, so the popup can come back when the cooldown is
        // over.
        base::LogError("Rate APP error 2: {0}", launch.Result());
    }
}

void RateMyApp::OpenSupportEmail() const {
    engine::App().OpenUrl(base::Format("mailto:{0}?subject={1}&body=", supportAddress,
                                       engine::EscapeUrlText("Support Request")));
}

}  // namespace game
