/*
 * Passes the game's requests on to the screens that carry them out, and keeps little state itself:
 * the current full screen and the timer of the help banner. Full screens go through
 * ShowScreenOverlap, which swaps one for the next. Overlays such as the settings or the terminal
 * are shown directly and leave CurrentScreen as it was, so closing one uncovers the screen
 * beneath. A screen that needs data is given it before it is shown.
 */
#include "game/screens/main_ui_manager.h"

#include "engine/canvas/graphics.h"
#include "engine/canvas/view.h"
#include "engine/localization/localization.h"
#include "game/boxes/cardbox_furniture.h"
#include "game/cars/help_types.h"
#include "game/catalogue/furniture_data.h"
#include "game/furniture/furniture_manager.h"
#include "game/hud/progress_bar.h"
#include "game/hud/status_views.h"
#include "game/interaction/interaction_system.h"
#include "game/screens/actions_screen.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/dialogs/level_up_window_screen.h"
#include "game/screens/dialogs/next_delivery_screen.h"
#include "game/screens/dialogs/settings_screen.h"
#include "game/screens/message_screen.h"
#include "game/screens/screen_support.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/warehouse_screen.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"
#include "game/strings/localization_manager.h"
#include "game/tutorial/tutorial_message_screen.h"

namespace game {

namespace {

// Fills a localized template with two ready-made parts, in this order: the furniture's name, then
// the offer. A rate of 50 and a price of 20 make the offer read 50% followed by ($20) in green.
std::string SellQuestion(const FurnitureData& furniture) {
    const std::string name = base::Format("<color=yellow>({0})</color>", Localized(furniture.GetName()));
    const std::string offer =
        base::Format("{0}% <color=green>(${1})</color>", FurnitureManager::SellFurnitureCardboxPricePercent(),
                     FurnitureManager::GetSellPrice(furniture));
    return LocalizationManager::GetLocalizedStringParams("SELL_CARDBOX_MESSAGE", {name, offer});
}

/// The box may have been thrown or unpacked while the player made up their mind.
bool SellIfStillCarried(engine::Ref<CardboxFurniture> box) {
    // The checks run from left to right, so a sale is tried only for a box that still exists and
    // is the very one in hand, not another picked up since. The answer is that of the sale itself.
    return box && InteractionSystem::Instance()->GetGrabbedObject() == box &&
           FurnitureManager::Instance()->SellCurrentGrabbedFurnitureCardbox(box);
}

}  // namespace

void MainUIManager::OnStart() {
    engine::Strings().LanguageChanged.Subscribe(this, &MainUIManager::OnLocaleChanged);
}

void MainUIManager::OnLocaleChanged() {
    // The bottom line holds finished text and does not follow the language, so it would stay in
    // the old one. It is cleared only if the settings are open when the language changes.
    if (SettingsScreen->IsVisible()) BottomMessageScreen->HideInfo();
}

void MainUIManager::ShowScreenOverlap(BaseUIScreen& screen) {
    // The old screen is hidden before the new one is recorded and shown. Passing the screen that
    // is already current therefore hides it and shows it again, rather than leaving it hidden.
    if (CurrentScreen) CurrentScreen->Hide();
    CurrentScreen = screen;
    screen.Show();
}

void MainUIManager::ShowInGame() {
    ShowScreenOverlap(*ActionsScreen);
}

void MainUIManager::ShowComputerScreen() {
    // Forced before showing, so the computer opens on its first tab whichever one was used last.
    ShopScreen->ForceTab(0);
    ShowScreenOverlap(*ShopScreen);
}

void MainUIManager::ShowWelcome() {
    PlayUi(UIClipType::NOTIFICATION);
    ShowScreenOverlap(*WelcomeScreen);
}

void MainUIManager::ShowDayEnd() {
    PlayUi(UIClipType::NOTIFICATION);
    ShowScreenOverlap(*DayEndScreen);
}

void MainUIManager::ShowPriceChange(ProductData& product) {
    // The four overloads share one price screen, and Init tells it what is being priced. It must
    // come before the screen is shown, or the editor would open on the previous item.
    PriceScreen->Init(product);
    ShowScreenOverlap(*PriceScreen);
}

void MainUIManager::ShowPriceChange(WashingData& washing) {
    PriceScreen->Init(washing);
    ShowScreenOverlap(*PriceScreen);
}

void MainUIManager::ShowPriceChange(GymMachineData& machine) {
    PriceScreen->Init(machine);
    ShowScreenOverlap(*PriceScreen);
}

void MainUIManager::ShowPriceChange(FuelType& fuel) {
    PriceScreen->Init(fuel);
    ShowScreenOverlap(*PriceScreen);
}

void MainUIManager::ShowSettings() {
    // Bypasses ShowScreenOverlap, as do the overlays below: the full screen stays current and is
    // not hidden.
    SettingsScreen->Show();
}

void MainUIManager::ShowGiveChange() {
    GiveChangeScreen->Show();
}

void MainUIManager::ShowTerminal() {
    TerminalScreen->Show();
}

void MainUIManager::ShowWarehouse() {
    WarehouseScreen->Show();
}

void MainUIManager::ShowControls() {
    ControlsView->Show();
}

void MainUIManager::HideControls() {
    ControlsView->Hide();
}

void MainUIManager::ShowLevelUp(int level, int dollarReward, int premiumReward) {
    LevelUpWindowScreen->Show(level, dollarReward, premiumReward);
}

void MainUIManager::ShowSellFurnitureCardboxDialog(CardboxFurniture& cardboxFurniture) {
    // The callbacks run long after this method has returned, so they capture these two references
    // by value and not the parameter, whose box may be gone by then.
    const auto dialog = AcceptOrRejectDialog;
    const engine::Ref<CardboxFurniture> box = cardboxFurniture;
    dialog->SetContext({
        .Title = Localized("UI_FURNITURE"),
        .Message = SellQuestion(*box->CurrentFurnitureData()),
        .OnAccept =
            [dialog, box] {
                // A sale that does not go through leaves the dialog open; rejecting closes it in
                // any case.
                if (SellIfStillCarried(box)) dialog->Hide();
            },
        .OnReject = [dialog] { dialog->Hide(); },
        .ChangeAcceptButtonText = true,
        .AcceptButtonText = Localized("ACTION_SELL"),
        .ChangeRejectButtonText = true,
        .RejectButtonText = Localized("UI_CANCEL"),
    });
    dialog->Show();
}

void MainUIManager::ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left) {
    BottomMessageScreen->ShowInteractionPossible(label, extraLabel, left);
}

void MainUIManager::HideInteractionInfo() {
    BottomMessageScreen->HideInfo();
}

void MainUIManager::ShowErrorMessage(const std::string& label, bool left, float time) {
    BottomMessageScreen->ShowError(label, left, time);
}

void MainUIManager::EnqueueMessage(std::string localizedString, float duration) {
    TimedMessageScreen->Enqueue(std::move(localizedString), duration);
}

void MainUIManager::ShowClientNeedHelpInfo(HelpTypes helpType) {
    // Ends the timer of an earlier banner, which would otherwise cut this one short. With calls at
    // 0 and 2 seconds, the first timer would hide the second banner at 3; stopped, it lets the
    // banner stay until 5.
    delayedHideClientNeedHelpInfoRoutine.Stop();
    helpNeededText->SetText(
        Localized(helpType == HelpTypes::WithWashing ? "UI_HELP_NEEDED_CAR_WASH" : "UI_HELP_NEEDED_FUELING"));
    // Hidden at once, without waiting, so that Show starts from a hidden banner even when one is
    // still up.
    ClientNeedHelpInfo->InstantHide();
    ClientNeedHelpInfo->Show();
    // The handle is kept so that the next call can stop this wait.
    delayedHideClientNeedHelpInfoRoutine = StartRoutine(DelayedHideClientNeedHelpInfo());
}

engine::Routine MainUIManager::DelayedHideClientNeedHelpInfo() {
    constexpr float BannerSeconds = 3;
    co_await engine::Seconds(BannerSeconds);
    ClientNeedHelpInfo->Hide();
}

void MainUIManager::ShowTutorialMessage(const std::string& title, const std::string& content) {
    TutorialScreen->ShowMessage(title, content);
}

void MainUIManager::PunchTutorial() {
    TutorialScreen->Punch();
}

void MainUIManager::HideTutorial() {
    TutorialScreen->Hide();
}

void MainUIManager::StartLongClick() {
    HoldControl->StartHold();
}

void MainUIManager::UpdateLongClick(float progress) {
    HoldControl->UpdateVal(progress);
}

void MainUIManager::EndLongClick() {
    // An end that comes with no hold on display is ignored, so callers need not track whether one
    // was shown.
    if (HoldControl->IsVisible()) HoldControl->EndHold();
}

void MainUIManager::UpdateDollars(float dollars) {
    // The counters and the level display are pushed from outside. Nothing here reads the current
    // values, so whoever changes one has to report it.
    CurrencyCounters->UpdateDollars(dollars);
}

void MainUIManager::UpdatePremium(int premium) {
    CurrencyCounters->UpdatePremium(premium);
}

void MainUIManager::UpdateStoreLevel(int level, float progress) {
    StoreLevel->UpdateValue(level, progress);
}

void MainUIManager::ShowAvailableActions(const std::optional<std::vector<const ActionData*>>& actions) {
    // An absent list and an empty one are passed on as they are, so the screen can tell them
    // apart.
    ActionsScreen->ShowActions(actions);
}

void MainUIManager::ShowEndDayButton(bool shown) {
    ActionsScreen->ShowEndDay(shown);
}

void MainUIManager::InitSections(const std::vector<SectionData*>& sections) {
    ShopScreen->InitSections(sections);
}

void MainUIManager::UpdateNextDelivery(const CartEntry* order) {
    DeliveryScreen->UpdateNextDelivery(order);
}

void MainUIManager::ShowDeliveryReady() {
    PlayUi(UIClipType::NOTIFICATION);
    DeliveryScreen->ShowDeliveryReady();
}

void MainUIManager::ShowDeliveryWaiting(bool waiting) {
    // The sound marks boxes starting to wait; taking the notice down is silent. A repeated call
    // with true plays it again.
    if (waiting) PlayUi(UIClipType::NOTIFICATION);
    DeliveryScreen->ShowDeliveryWaiting(waiting);
}

}  // namespace game
