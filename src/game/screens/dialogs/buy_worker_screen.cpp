/*
 * Lets the player pick a number of days, shows the price for it and carries out the hire. `Show`
 * with a service has to come first, because each price is asked of that service. Every change of
 * `days` goes through `SetDays`, which redraws both the count and the price.
 */
#include "game/screens/dialogs/buy_worker_screen.h"

#include <algorithm>

#include "engine/canvas/graphics.h"
#include "game/manager/game_manager.h"
#include "game/screens/screen_support.h"
#include "game/store_services/store_services_manager.h"
#include "game/store_services/worker_service.h"
#include "game/strings/localization_manager.h"

namespace game {

void BuyWorkerScreen::Show(WorkerService& service, std::function<void()> onHire) {
    workerService = &service;
    onHireWorker = std::move(onHire);
    workerTypeLabel->SetText(Localized(service.NameKey));
    workerDescriptionLabel->SetText(Localized(service.DescriptionKey));
    // Needs `workerService` set above, since rendering the price reads it.
    SetDays(1);
    Show();
}

void BuyWorkerScreen::SetDays(int count) {
    // Holds `days` between 1 and `MaxDays`, so the plus and minus buttons need no limits of their
    // own: minus at 1 gives 0, which becomes 1 again.
    days = std::clamp(count, 1, WorkerService::MaxDays);
    RenderDays();
    RenderToPay();
}

void BuyWorkerScreen::RenderDays() {
    daysLabel->SetText(base::Format("{0}:{1}", Localized("UI_DAYS"), days));
}

void BuyWorkerScreen::RenderToPay() {
    const HirePrice toPay = workerService->GetPrice(days);
    // A premium price of 0 drops the second amount together with its icon.
    const char* pattern = toPay.premium > 0 ? "{0}<sprite=0> {1}<sprite=1>" : "{0}<sprite=0>";
    toPayLabel->SetText(base::Format(pattern, toPay.dollars, toPay.premium));
}

void BuyWorkerScreen::OnPlusClick() {
    SetDays(days + 1);
    PlayUi(UIClipType::CLICK);
}

void BuyWorkerScreen::OnMinusClick() {
    SetDays(days - 1);
    PlayUi(UIClipType::CLICK);
}

void BuyWorkerScreen::OnRejectClick() {
    Hide();
    PlayUi(UIClipType::CLICK);
}

void BuyWorkerScreen::OnHireClick() {
    const HirePrice toPay = workerService->GetPrice(days);
    const GameManager& game = *GameManager::Instance();
    // Both balances must cover the price before anything is recorded or paid. A refusal leaves the
    // screen open, so the player can choose fewer days.
    if (!game.HasEnoughDollars(toPay.dollars) || !game.HasEnoughPremium(toPay.premium)) return RefuseHire();
    if (StoreServicesManager::Instance()->CanRunService(*workerService)) Hire(toPay);
    Hide();
    PlayUi(UIClipType::CLICK);
    // Taken out of the field before it runs, so it runs once per `Show`, and a callback that opens
    // this screen again does not have its new callback cleared.
    if (const auto onHire = std::exchange(onHireWorker, nullptr)) onHire();
}

void BuyWorkerScreen::RefuseHire() {
    PlayUi(UIClipType::WRONG);
    Jolt(toPayLabel->GetNode(), 0.1f, 0.3f, 2);
}

void BuyWorkerScreen::Hire(const HirePrice& toPay) {
    PlayUi(UIClipType::CLICK);
    // The hire is recorded before the payment writes the save, so that no file holds the one without the
    // other.
    StoreServicesManager::Instance()->RunService(*workerService, RunWorkerServiceContext(days));
    GameManager::Instance()->DecreaseDollars(static_cast<float>(toPay.dollars));
    GameManager::Instance()->DecreasePremium(toPay.premium);
}

}  // namespace game
