/*
 * Switches between play, the screens laid over it and the end of a day, and chooses the hint about
 * the shop's state. Opening the computer, the price editor or the day-end screen locks the
 * interaction system's input, and ShowInGame is what unlocks it here. A change to night offers the
 * end of the day; EndDay then closes the shop, and a routine starts the next day after a short
 * pause.
 */
#include "game/manager/game_manager.h"

#include <optional>

#include "base/log.h"
#include "game/analytics/analytics_manager.h"
#include "game/catalogue/furniture_data.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/interaction/interaction_system.h"
#include "game/save/data_saver.h"
#include "game/screens/main_ui_manager.h"
#include "game/shoppers/client_manager.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

/// From this step on the tutorial has taught how to open the shop.
constexpr int FirstStepWithClosedHint = 10;
constexpr float DayEndScreenTime = 0.3f;

bool IsNight() {
    return GameTimeManager::Instance()->CurrentDayState() == DayStateType::Night;
}

// The first state that applies wins: night, then closed, then sold out, then open. A shop that is
// closed at night therefore gives the night hint.
std::optional<std::string_view> StoreStateHint(bool openShopInfo) {
    if (IsNight()) return "HINT_NO_NEW_CUSTOMERS";
    const Environment& environment = *Environment::Instance();
    if (!environment.IsSupermarketOpen()) {
        // At tutorial step 9 a closed shop gives no hint; at step 10 it does.
        if (DataSaver::Instance()->GetTutorialStep() < FirstStepWithClosedHint) return std::nullopt;
        return "HINT_STORE_CLOSED";
    }
    if (!environment.AreMoreProductsToCheckout()) {
        base::LogInfo("Showing no more products info");
        return "HINT_ALL_PRODUCTS_SOLD";
    }
    // With goods left in an open shop by day, there is something to say only if the caller asked
    // for it.
    if (openShopInfo) return "HINT_STORE_OPEN";
    return std::nullopt;
}

}  // namespace

// Both the game manager and its `mainUIManager` must be set before the first call, since neither
// is tested.
MainUIManager& MainUi() {
    return *GameManager::Instance()->mainUIManager;
}

void GameManager::ShowInGame() {
    // Any screen that locked the input has to come back through here, or aim and taps stay dead.
    InteractionSystem::Instance()->LockInput(false);
    mainUIManager->ShowInGame();
}

void GameManager::OpenComputer() {
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowComputerScreen();
}

// One body serves the four overloads below, so a change here affects products, washing, gym
// machines and fuel alike.
template <class Priced>
void GameManager::OpenPriceEditor(Priced* priced) {
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowPriceChange(*priced);
    // The old message is taken down only if the tutorial showed no hint of its own; otherwise the
    // hint would be hidden as well.
    if (!TutorialManager::Instance()->ShowInitialInteractionHint(InitialIteractionHint::SetPriceUseSlider,
                                                                 false)) {
        HideMessage();
    }
}

void GameManager::ShowPriceChangeLabel(ProductData* product) {
    OpenPriceEditor(product);
}

void GameManager::ShowPriceChangeLabel(WashingData* washing) {
    OpenPriceEditor(washing);
}

void GameManager::ShowPriceChangeLabel(GymMachineData* machine) {
    OpenPriceEditor(machine);
}

void GameManager::ShowPriceChangeLabel(FuelType* fuel) {
    OpenPriceEditor(fuel);
}

void GameManager::ShowTutorial() {
    TutorialManager::Instance()->ShowTutorial();
}

void GameManager::ShowErrorMessage(const std::string& text, bool left, float seconds) {
    mainUIManager->ShowErrorMessage(text, left, seconds);
}

void GameManager::ShowInfoMessage(const std::string& text, const std::string& extraText, bool left) {
    mainUIManager->ShowInteractionInfo(text, extraText, left);
}

void GameManager::HideMessage() {
    mainUIManager->HideInteractionInfo();
}

void GameManager::ShowTutorialMessage(const std::string& title, const std::string& text) {
    mainUIManager->ShowTutorialMessage(title, text);
}

std::string GameManager::GetLocalizedHint(std::string_view key) {
    return Localized(key);
}

void GameManager::CheckShowMoreProductsInfo(bool openShopInfo) {
    // Has to come before the message, so that an aim at nothing cannot hide the new text in the
    // next frame.
    if (openShopInfo) InteractionSystem::Instance()->ResetForNewMessage();
    if (const auto hint = StoreStateHint(openShopInfo)) ShowInfoMessage(Localized(*hint), "", false);
}

void GameManager::OnDayStateChanged(DayStateType state) {
    base::LogInfo("Handlign new day state: {0}", state);
    if (state == DayStateType::Night) {
        OfferEndOfDay();
    } else {
        base::LogInfo("Starting new day!");
        if (!shouldStart) AnalyticsManager::ReportDayStart(DataSaver::Instance()->GetDayNumber());
    }
    // Runs for every new state, after the branches above, and restarts the message time even if no
    // hint results.
    CheckShowMoreProductsInfo(true);
}

void GameManager::OfferEndOfDay() {
    // Tests for night itself, so a call by day does nothing. While customers are still shopping
    // the button is not offered, and a later call has to do it.
    if (IsNight() && !ClientManager::Instance()->HasShopingClients()) mainUIManager->ShowEndDayButton(true);
}

void GameManager::EndDay() {
    TheShop().Close();
    InteractionSystem::Instance()->LockInput(true);
    mainUIManager->ShowEndDayButton(false);
    mainUIManager->ShowDayEnd();
    // The call returns while the routine is still waiting, so the input stays locked until
    // StartNextDay reaches ShowInGame.
    StartRoutine(StartNextDay());
}

engine::Routine GameManager::StartNextDay() {
    // Leaves the day-end screen up for a moment before the game view replaces it.
    co_await engine::Seconds(DayEndScreenTime);
    ShowInGame();
    GameTimeManager::Instance()->HandleNextDay();
    ShowInterstitialWithoutChecks();
}

void GameManager::SpawnTestFurnitureBox(int index) {
    // An index outside the list makes `at` throw, so no box is spawned.
    Environment::Instance()->SpawnSingleCardbox(FurnitureManager::Instance()->AllFurnitureData.at(index));
}

}  // namespace game
