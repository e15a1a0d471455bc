/*
 * Shows the services on offer as cards and handles their purchase. The list view creates a card
 * per service and activates the cards with the screen. Each active card listens for service, level
 * and language changes, and `Refresh` rebuilds its state from the services manager, adding a
 * countdown for a running service that isn't permanent. Nothing about the purchase is kept in the
 * card itself.
 */
#include "game/store_services/store_services_view.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/view.h"
#include "game/manager/game_manager.h"
#include "game/screens/dialogs/buy_worker_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/screen_support.h"
#include "game/store_services/store_services_manager.h"
#include "game/store_services/worker_service.h"
#include "game/strings/localization_manager.h"
#include "game/utility/utils.h"

namespace game {
namespace {

constexpr int FramesBetweenTimeUpdates = 15;

void SetShown(const engine::Ref<engine::Label>& label, bool shown) {
    label->GetNode().SetActive(shown);
}

}  // namespace

void StoreServiceView::Setup(StoreService& service) {
    _storeService = &service;
    _icon->sprite = service.Icon;
    // Needed even if the card was enabled earlier, because without a service that refresh had
    // nothing to show.
    Refresh();
}

void StoreServiceView::OnEnable() {
    const auto refreshIfOwn = [this](const StoreService& service) {
        // The events are raised for any service, so each card picks out its own by address.
        if (&service == _storeService) Refresh();
    };
    StoreServicesManager& services = *StoreServicesManager::Instance();
    services.ServiceDidStarted.Subscribe(&listening, refreshIfOwn);
    services.ServiceDidStopped.Subscribe(&listening, refreshIfOwn);
    GameManager::StoreLevelChanged().Subscribe(&listening, [this] { UpdateTexts(); });
    LocalizationManager::LanguageDidChanged().Subscribe(&listening,
                                                        [this] { StartRoutine(UpdateTextsNextFrame()); });
    SetShown(_ownedText, false);
    Refresh();
}

void StoreServiceView::OnDisable() {
    // Ends the subscriptions made through `listening`; `OnEnable` makes them again and refreshes
    // whatever changed in between.
    listening.RenewLifetime();
    StopAllRoutines();
}

void StoreServiceView::Refresh() {
    // The old countdown stops first, because the service may just have ended or been started
    // again. Otherwise two could write to the same label.
    remainingTime.Stop();
    UpdateTexts();
    if (!_storeService || !StoreServicesManager::Instance()->IsServiceActive(*_storeService)) return;
    if (_storeService->ServiceType == StoreServiceType::Permanent) {
        SetOwnedState();
    } else if (IsActiveAndEnabled()) {
        remainingTime = StartRoutine(ShowRemainingTime());
    }
}

void StoreServiceView::UpdateTexts() {
    if (!_storeService) return;
    const bool active = StoreServicesManager::Instance()->IsServiceActive(*_storeService);
    const bool levelReached = _storeService->HasRequiredStoreLevel();
    _nameText->SetText(Localized(_storeService->NameKey));
    _descriptionText->SetText(Localized(_storeService->DescriptionKey));
    _priceText->SetText(PriceText(static_cast<float>(_storeService->Price)));
    _requiredLevelText->SetText(
        base::Format("{0} {1}", Localized("UI_REQUIRED_STORE_LEVEL"), _storeService->RequiredStoreLevel + 1));
    _requiredLevelText->color =
        levelReached ? _requiredLevelTextColorAvailable : _requiredLevelTextColorBlocked;

    SetShown(_requiredLevelText, !active);
    SetShown(_ownedText, active);
    if (!active) SetShown(_serviceStatusText, false);
    // Buying is possible only once the level is reached and while the service isn't active.
    _purchaser->SetActive(levelReached && !active);
}

// Waits a frame, so the texts are looked up after the language change has been handled.
engine::Routine StoreServiceView::UpdateTextsNextFrame() {
    co_await engine::NextFrame();
    UpdateTexts();
}

void StoreServiceView::SetOwnedState() {
    _purchaser->SetActive(false);
    for (const auto& label : {_priceText, _serviceStatusText, _requiredLevelText}) SetShown(label, false);
    SetShown(_ownedText, true);
}

// Has no end of its own. `Refresh` stops it when the service ends, before it could ask for the
// time left of an inactive service.
engine::Routine StoreServiceView::ShowRemainingTime() {
    SetShown(_serviceStatusText, true);
    while (true) {
        const GameTimeSpan left = StoreServicesManager::Instance()->GetServiceTimeLeft(*_storeService);
        _serviceStatusText->SetText(LocalizationManager::GetLocalizedStringParams(
            "UI_SERVICE_REMAINING_TIME", {left.ToLocalizedString()}));
        co_await engine::Frames(FramesBetweenTimeUpdates);
    }
}

// Workers are hired through their own screen, which supplies the number of days. Other services
// run at once, if they can run and the player can pay.
void StoreServiceView::Buy() {
    StoreServicesManager& services = *StoreServicesManager::Instance();
    if (auto* worker = dynamic_cast<WorkerService*>(_storeService)) {
        MainUi().BuyWorkerScreen->Show(*worker, [view = engine::Ref<StoreServiceView>(this)] {
            // The card may have been destroyed while the screen was open, so the reference is
            // tested first.
            if (view) view->UpdateTexts();
        });
    } else if (services.CanRunService(*_storeService) && _storeService->CanAfford()) {
        // What the service does is recorded before the payment writes the save.
        services.RunService(*_storeService);
        _storeService->ConsumePriceCurrency();
    }
}

void StoreServicesView::PopulateWithServices(const std::vector<StoreService*>& services) {
    Utils::CleanChildrens(*_content);
    // The old entries refer to cards that were just removed.
    _views.clear();
    for (StoreService* service : services) {
        _views.push_back(engine::Instantiate(_serviceViewTemplate, _content.Get()).Get<StoreServiceView>());
        _views.back()->Setup(*service);
    }
    // The container may already be visible, in which case no further `ShowStarted` would activate
    // the new cards.
    SetViewsActive(_uiContainer->IsShowingOrVisible());
}

void StoreServicesView::OnEnable() {
    _uiContainer->ShowStarted.Subscribe(&listening, [this] { SetViewsActive(true); });
    _uiContainer->Hidden.Subscribe(&listening, [this] { SetViewsActive(false); });
}

// Switching the nodes also triggers each card's `OnEnable` and `OnDisable`, so hidden cards
// neither listen nor count down.
void StoreServicesView::SetViewsActive(bool active) {
    for (const auto& view : _views) view->GetNode().SetActive(active);
}

}  // namespace game
