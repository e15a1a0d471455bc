#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "game/clock/day_settings.h"
#include "game/economy/level_table.h"
#include "game/interaction/action_data.h"
#include "game/singleton/singleton.h"

namespace engine {
class Camera;
}

namespace game {

class FuelType;
class GymMachineData;
class MainUIManager;
class ProductData;
class WashingData;
enum class RewardedType;

/// Conducts the game: brings the world up, keeps the books, ends the day and fronts the screens.
class GameManager final : public Singleton<GameManager> {
public:
    const GameDataSO* _gameData = nullptr;
    engine::Ref<game::MainUIManager> mainUIManager;
    std::vector<LevelUpData> levelUpDatas;
    engine::Ref<engine::Camera> VirtualCam;

    base::Event<> OnCheckoutDone;
    /// Raised once each, in this order, when the whole world has been restored.
    static base::Event<>& Initialized();
    static base::Event<>& PostInitialized();
    static base::Event<>& StoreLevelChanged();

    engine::Ref<game::MainUIManager> MainUIManager() const { return mainUIManager; }
    const GameDataSO* GetGameData() const { return _gameData; }
    /// True until the start-up has handed over to the player.
    bool ShouldStart() const { return shouldStart; }
    bool BlockSavingOnLostFocus() const { return blockSavingOnLostFocus; }
    void SetBlockSavingOnLostFocus(bool block) { blockSavingOnLostFocus = block; }

    // Buttons of the scene.
    void CofirmWelcomeMessage();
    void EndDay();
    void ShowMoreGames();
    void ShowGDPRFromOptions();

    // Screens. Those that fill the screen lock the world's input until `ShowInGame`.
    void ShowInGame();
    void OpenComputer();
    void ShowPriceChangeLabel(ProductData* product);
    void ShowPriceChangeLabel(WashingData* washing);
    void ShowPriceChangeLabel(GymMachineData* machine);
    void ShowPriceChangeLabel(FuelType* fuel);
    void ShowTutorial();

    // The message line.
    void ShowErrorMessage(const std::string& text, bool left, float seconds);
    void ShowInfoMessage(const std::string& text, const std::string& extraText, bool left);
    void HideMessage();
    void ShowTutorialMessage(const std::string& title, const std::string& text);
    /// Tells what keeps customers away, if anything; with `openShopInfo` also that the shop is open.
    void CheckShowMoreProductsInfo(bool openShopInfo);
    static std::string GetLocalizedHint(std::string_view key);

    // Money and experience. Every change is saved at once and shown.
    void IncreaseDollars(float amount);
    void DecreaseDollars(float amount);
    void IncreasePremium(int amount);
    void DecreasePremium(int amount);
    bool HasEnoughDollars(int amount) const;
    bool HasEnoughPremium(int amount) const;
    void UpdateDollars();
    void UpdatePremium();
    void UpdateUI();
    void AddExp(int amount);
    /// Books a sale. `actions` are the buttons for a player who served it in person.
    void OnCheckoutCompleted(float income, const ActionList& actions, bool playerInCheckout);
    /// Gains at most one level a call.
    void HandleStoreLevelIncrease();
    /// Pays the reward of the level last reached.
    void ClaimLevelUpReward();

    // Advertisements and analytics.
    void ShowRewarded(RewardedType type, int value);
    void OnRewardedSuccess(RewardedType type, int value);
    void OnRewardedFailed(RewardedType type);
    void ShowInterstitial();
    void ShowInterstitialWithoutChecks();
    /// Starts the analytics, or tells them of the player's present consent.
    void UpdateAnalytics();

    // For testers.
    void SpawnTestFurnitureBox(int index);
    void HackStoreLevel();
    void DEBUG_ForceShowInterstitial();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;

    void AdjustFieldOfView();
    void InitGame();
    void FollowConsent();
    void OnDataLoaded();
    engine::Routine ScheduledInitGame();
    /// Brings up what the save holds, over some frames.
    engine::Routine RestoreWorld();
    /// Starts the staff, the services and the day on the restored world.
    engine::Routine StartWorld();
    void OnInitializationDone();
    void BeginPlay();
    /// Shown once, before anything else, when damaged saves were kept aside for a new game or a newer save
    /// could not be read; play begins when it is accepted.
    void TellOfSaves(std::string_view titleKey, std::string message);
    void HandleGameStarted(bool showTutorial);
    engine::Routine ShowTutorialSoon();

    void SaveOnExit();
    void UpdateTimePassed();

    void OnDayStateChanged(DayStateType state);
    void OfferEndOfDay();
    engine::Routine StartNextDay();
    /// The saved level, within those that the level table can give.
    int StoreLevel() const;
    engine::Routine AnnounceNewLevel();
    template <class Priced>
    void OpenPriceEditor(Priced* priced);

    bool shouldStart = true;
    bool blockSavingOnLostFocus = false;
    bool worldRestored = false;  ///< Until then the boxes and orders exist only in the save.
};

/// The game manager's screens. Throws before there is a game manager.
MainUIManager& MainUi();

}  // namespace game
