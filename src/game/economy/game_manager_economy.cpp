// The game manager's books: money, experience, store levels and the rewards of advertisements.
#include "game/ads/ads_plugin_manager.h"
#include "game/ads/advertising_manager.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/manager/game_manager.h"
#include "game/orders/orders_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_ranges.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/main_ui_manager.h"
#include "game/strings/localization_manager.h"
#include "game/wash/cleaning_fluid_orders_manager.h"

namespace game {
namespace {

/// How long the full bar shows before the new level does.
constexpr float LevelUpDelay = 0.3f;

}  // namespace

base::Event<>& GameManager::StoreLevelChanged() {
    // The local type gives this event its own instantiation of Static, apart from other events
    // without arguments.
    struct Changed : base::Event<> {};
    return base::Static<Changed>();
}

// DataSaver holds the balance, and the screen is then refreshed from it, so what is shown is the
// stored result and not a sum made here. The next three methods work alike.
void GameManager::IncreaseDollars(float amount) {
    DataSaver::Instance()->IncreaseDollars(amount);
    UpdateDollars();
}

void GameManager::DecreaseDollars(float amount) {
    DataSaver::Instance()->DecreaseDollars(amount);
    UpdateDollars();
}

void GameManager::IncreasePremium(int amount) {
    DataSaver::Instance()->IncreasePremium(amount);
    UpdatePremium();
}

void GameManager::DecreasePremium(int amount) {
    DataSaver::Instance()->DecreasePremium(amount);
    UpdatePremium();
}

bool GameManager::HasEnoughDollars(int amount) const {
    return DataSaver::Instance()->HasEnoughMoney(static_cast<float>(amount));
}

bool GameManager::HasEnoughPremium(int amount) const {
    return DataSaver::Instance()->GetPremium() >= amount;
}

void GameManager::UpdateDollars() {
    mainUIManager->UpdateDollars(DataSaver::Instance()->GetDollars());
}

void GameManager::UpdatePremium() {
    mainUIManager->UpdatePremium(DataSaver::Instance()->GetPremium());
}

// More than a refresh: the level check at the end can raise the level and pay its reward.
void GameManager::UpdateUI() {
    UpdateDollars();
    UpdatePremium();
    HandleStoreLevelIncrease();
}

void GameManager::AddExp(int amount) {
    // Experience and completed checkouts are one count.
    DataSaver::Instance()->IncreaseCheckouts(amount);
    HandleStoreLevelIncrease();
}

void GameManager::OnCheckoutCompleted(float income, const ActionList& actions, bool playerInCheckout) {
    // Lives until the function returns, so the income, the checkout count and a level reward all
    // fall within its scope.
    const SavesHeld oneWrite;
    IncreaseDollars(income);
    if (playerInCheckout) {
        mainUIManager->HideInteractionInfo();
        mainUIManager->ShowAvailableActions(actions);
    }
    // Counted before the advertisement, because ShowInterstitial passes the checkout count on. A
    // checkout without the player still brings income and experience, but asks for no
    // advertisement.
    AddExp(1);
    if (playerInCheckout) ShowInterstitial();
    CheckShowMoreProductsInfo(false);
    OnCheckoutDone.Raise();
}

int GameManager::StoreLevel() const {
    // An edited save may claim a level that no count of checkouts reaches.
    return std::min(DataSaver::Instance()->GetStoreLevel(),
                    HighestLevel(levelUpDatas, save_ranges::MostCount));
}

// Stored levels count from 0, shown ones from 1. If the first level needs 10 checkouts and a store
// at level 0 has 10, the bar is drawn for level 1, the stored level becomes 1 and the reward of
// row 0 is paid. One call raises at most one level; any surplus waits for the next call.
void GameManager::HandleStoreLevelIncrease() {
    DataSaver& saver = *DataSaver::Instance();
    const int level = StoreLevel();
    const LevelProgress progress = ProgressInLevel(levelUpDatas, level, saver.GetCheckouts());
    mainUIManager->UpdateStoreLevel(level + 1, progress.Share());
    if (!progress.IsComplete()) return;

    // Has to come before ClaimLevelUpReward, which works out the completed level from the stored
    // one.
    saver.IncreaseStoreLevel();
    StartRoutine(AnnounceNewLevel());
    ClaimLevelUpReward();
    StoreLevelChanged().Raise();
}

engine::Routine GameManager::AnnounceNewLevel() {
    co_await engine::Seconds(LevelUpDelay);
    // Read after the wait, when the level has already been raised, so the step that led to it is
    // one below.
    const int level = StoreLevel();
    const LevelUpData step = StepFromLevel(levelUpDatas, level - 1);
    mainUIManager->UpdateStoreLevel(level + 1, 0);
    mainUIManager->ShowLevelUp(level, step.SCReward, step.EnergyReward);
}

void GameManager::ClaimLevelUpReward() {
    const int completedLevel = StoreLevel() - 1;
    // At level 0 no level has been completed, so nothing is paid. At level 3 the step from level 2
    // is paid.
    if (levelUpDatas.empty() || completedLevel < 0) return;
    const LevelUpData step = StepFromLevel(levelUpDatas, completedLevel);
    IncreaseDollars(static_cast<float>(step.SCReward));
    IncreasePremium(step.EnergyReward);
}

// Raises the level without adding checkouts. It pays no reward and shows no popup, but listeners
// are told as usual.
void GameManager::HackStoreLevel() {
    DataSaver::Instance()->IncreaseStoreLevel();
    mainUIManager->UpdateStoreLevel(StoreLevel(), 1);
    StoreLevelChanged().Raise();
}

void GameManager::ShowRewarded(RewardedType type, int value) {
    AdvertisingManager::Instance()->ShowReawardedVideo(type, value);
}

// Only the dollar and premium rewards use the value; the others ignore it.
void GameManager::OnRewardedSuccess(RewardedType type, int value) {
    using enum RewardedType;
    switch (type) {
        case SPEED_UP_DEILIVERY: return OrdersManager::Instance()->SpeedupOrders();
        case ADDITIONAL_DOLLARS_10: return IncreaseDollars(static_cast<float>(value));
        case ADDITIONAL_PREMIUM_10: return IncreasePremium(value);
        case SPEED_UP_FUEL_DELIVERY: return FuelOrdersManager::Instance()->SpeedupCurrentOrder();
        case SPEED_UP_CLEANING_FLUID_DELIVERY:
            return CleaningFluidOrdersManager::Instance()->SpeedupCurrentOrder();
        // Pays the reward of the last completed level once more, on top of the payment made at the
        // level-up.
        case LEVEL_UP_EXTRA_REWARDS: return ClaimLevelUpReward();
    }
}

void GameManager::OnRewardedFailed(RewardedType) {
    const auto dialog = mainUIManager->AcceptOrRejectDialog;
    AcceptOrRejectGenericDialog::Context context;
    context.Title = Localized("UI_ERROR");
    context.Message = Localized("UI_VIDEO_AD_NOT_AVAILABLE");
    // The dialog is captured by value, since the handler runs after this function has returned.
    // Either answer just closes it.
    context.OnAccept = context.OnReject = [dialog] { dialog->Hide(); };
    context.ChangeAcceptButtonText = true;
    context.AcceptButtonText = Localized("UI_OK");
    context.HideRejectButton = true;
    dialog->SetContext(context);
    dialog->Show();
}

void GameManager::ShowInterstitial() {
    AdvertisingManager::Instance()->TryShowInterstitial(DataSaver::Instance()->GetCheckouts());
}

void GameManager::ShowInterstitialWithoutChecks() {
    AdvertisingManager::Instance()->TryShowInterstitial();
}

// Calls the interstitialShown callback if one is set; it requests no advertisement itself.
void GameManager::DEBUG_ForceShowInterstitial() {
    if (const auto& shown = AdsPluginManager::Instance()->interstitialShown) shown();
}

}  // namespace game
