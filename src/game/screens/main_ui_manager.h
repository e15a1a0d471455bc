#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/screens/widget_types.h"

namespace game {

class AcceptOrRejectGenericDialog;
struct ActionData;
class ActionsScreen;
class BaseUIScreen;
class BuyWorkerScreen;
class CardboxFurniture;
struct CartEntry;
class ControlsTutorialScreen;
class CurrencyCounters;
class DayEndScreen;
class EditPriceScreen;
class FuelType;
class FuelingScreen;
class GiveChangeScreen;
class GymMachineData;
class HoldControl;
class LevelUpWindowScreen;
class MessageScreen;
class NextDeliveryScreen;
class ProductData;
class RateMyAppScreen;
class SectionData;
class SettingsScreen;
class ShopCustomizationScreen;
class ShopScreen;
class StoreLevelView;
class TerminalScreen;
class TimedMessageScreen;
class TutorialMessageScreen;
class WarehouseScreen;
class WashingData;
class WashingProgressUI;
enum class HelpTypes;

/// The one front through which the game drives its screens. One full screen shows at a time; overlays come
/// and go over it. It never locks the player's input.
class MainUIManager final : public engine::Component {
public:
    engine::Ref<BaseUIScreen> CurrentScreen;  ///< Empty until the first switch.
    engine::Ref<engine::View> BlackFade;      ///< Covers the game while it loads.
    engine::Ref<engine::View> WaitingView;
    engine::Ref<game::ActionsScreen> ActionsScreen;
    engine::Ref<game::ShopScreen> ShopScreen;
    engine::Ref<EditPriceScreen> PriceScreen;
    engine::Ref<game::CurrencyCounters> CurrencyCounters;
    engine::Ref<game::GiveChangeScreen> GiveChangeScreen;
    engine::Ref<game::TerminalScreen> TerminalScreen;
    engine::Ref<MessageScreen> BottomMessageScreen;
    engine::Ref<NextDeliveryScreen> DeliveryScreen;
    engine::Ref<TutorialMessageScreen> TutorialScreen;
    engine::Ref<game::WarehouseScreen> WarehouseScreen;
    engine::Ref<AcceptOrRejectGenericDialog> AcceptOrRejectDialog;
    engine::Ref<BaseUIScreen> WelcomeScreen;
    engine::Ref<game::DayEndScreen> DayEndScreen;
    engine::Ref<game::FuelingScreen> FuelingScreen;
    engine::Ref<game::RateMyAppScreen> RateMyAppScreen;
    engine::Ref<engine::View> ClientNeedHelpInfo;
    engine::Ref<engine::Label> helpNeededText;
    engine::Ref<game::TimedMessageScreen> TimedMessageScreen;
    engine::Ref<game::ShopCustomizationScreen> ShopCustomizationScreen;
    engine::Ref<StoreLevelView> StoreLevel;
    engine::Ref<game::SettingsScreen> SettingsScreen;
    engine::Ref<game::ControlsTutorialScreen> ControlsTutorialScreen;
    engine::Ref<game::HoldControl> HoldControl;
    engine::Ref<WashingProgressUI> WashingProgress;
    engine::Ref<BaseUIScreen> ControlsView;
    engine::Ref<game::BuyWorkerScreen> BuyWorkerScreen;
    engine::Ref<game::LevelUpWindowScreen> LevelUpWindowScreen;

    /// Hides the current full screen and shows `screen` in its place.
    void ShowScreenOverlap(BaseUIScreen& screen);
    void ShowInGame();
    void ShowComputerScreen();
    void ShowWelcome();
    void ShowDayEnd();
    void ShowPriceChange(ProductData& product);
    void ShowPriceChange(WashingData& washing);
    void ShowPriceChange(GymMachineData& machine);
    void ShowPriceChange(FuelType& fuel);

    void ShowSettings();
    void ShowGiveChange();
    void ShowTerminal();
    void ShowWarehouse();
    void ShowControls();
    void HideControls();
    /// `level` is the saved, 0-based one.
    void ShowLevelUp(int level, int dollarReward, int premiumReward);
    void ShowSellFurnitureCardboxDialog(CardboxFurniture& cardboxFurniture);

    /// `left` moves the line aside, clear of the payment screens.
    void ShowInteractionInfo(const std::string& label, const std::string& extraLabel, bool left);
    void HideInteractionInfo();
    /// With a `time` of 0 or less the error stays until something else replaces it.
    void ShowErrorMessage(const std::string& label, bool left, float time);
    void EnqueueMessage(std::string localizedString, float duration);
    void ShowClientNeedHelpInfo(HelpTypes helpType);

    void ShowTutorialMessage(const std::string& title, const std::string& content);
    void PunchTutorial();
    void HideTutorial();

    void StartLongClick();
    void UpdateLongClick(float progress);
    void EndLongClick();

    void UpdateDollars(float dollars);
    void UpdatePremium(int premium);
    void UpdateStoreLevel(int level, float progress);
    /// Nothing hides the action bar.
    void ShowAvailableActions(const std::optional<std::vector<const ActionData*>>& actions);
    void ShowEndDayButton(bool shown);

    void InitSections(const std::vector<SectionData*>& sections);
    /// Null when no order is pending.
    void UpdateNextDelivery(const CartEntry* order);
    void ShowDeliveryReady();
    /// While boxes that have come wait for room in the delivery yard.
    void ShowDeliveryWaiting(bool waiting);

private:
    void OnStart() override;
    void OnLocaleChanged();
    engine::Routine DelayedHideClientNeedHelpInfo();

    engine::RoutineHandle delayedHideClientNeedHelpInfoRoutine;
};

}  // namespace game
