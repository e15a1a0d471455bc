// How the game manager brings the world up, and what it does when the player leaves and comes back.
#include <exception>
#include <filesystem>
#include <optional>

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/canvas/view.h"
#include "engine/localization/localization.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/ads/advertising_manager.h"
#include "game/ads/gadsme_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/cars/client_car_manager.h"
#include "game/clock/game_time_manager.h"
#include "game/environment/environment.h"
#include "game/fuel/cisterns_manager.h"
#include "game/fuel/fuel_orders_manager.h"
#include "game/fuel/fuel_supply_manager.h"
#include "game/fuel/gas_pumps_manager.h"
#include "game/furniture/furniture_manager.h"
#include "game/manager/game_manager.h"
#include "game/orders/orders_manager.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/screens/dialogs/accept_or_reject_generic_dialog.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/shoppers/client_manager.h"
#include "game/shoppers/store_client.h"
#include "game/sound/sound_engine.h"
#include "game/store_services/store_services_manager.h"
#include "game/strings/localization_manager.h"
#include "game/supermarket/supermarket.h"
#include "game/wash/cleaning_fluid_orders_manager.h"
#include "game/wash/washing_stations_manager.h"
#include "game/workers/worker_manager.h"

namespace game {
namespace {

constexpr int FrameRate = 60;
/// Screens up to this shape would show too little to the sides with the scene's own field of view.
constexpr float NarrowScreenRatio = 1.8888888f;
constexpr float NarrowScreenFieldOfView = 80;
constexpr float TutorialDelay = 0.5f;
constexpr double ShortestAbsence = 2;

void InitFuelStation() {
    CisternsManager::Instance()->UpdateCisterns(false);
    GasPumpsManager::Instance()->Init();
    FuelOrdersManager::Instance()->Init();
    CleaningFluidOrdersManager::Instance()->Init();
    WashingStationsManager::Instance()->Init();
}

void InitShopLists(ShopScreen& shop) {
    const auto products = ProductManager::Instance()->GetAllProducts();
    const auto fuelOrders = FuelSupplyManager::Instance()->LoadAllOrderProducts();
    shop.InitStoreProducts(products);
    shop.InitFurnitureProducts(FurnitureManager::Instance()->AllFurnitureData);
    shop.InitLicesnes(ProductManager::Instance()->LicensedProducts);
    shop.InitFuelOrdersProducts(fuelOrders);
    shop.InitGasPumpsUpgradesProducts(GasPumpsManager::Instance()->gasPumpUpgrades);
    shop.RenderFuelEntries();
    shop.RenderCleaningFluidsEntries();
    shop.InitCleaningFluidsOrdersProducts(CleaningFluidOrdersManager::Instance()->cleaningFluidOrdersData);
    shop.InitFuelSupplyLicences(FuelSupplyManager::Instance()->LicensedFuelSupplies);
    shop.InitServices(StoreServicesManager::Instance()->Services);
}

void InitFloor() {
    TheShop().UpdateSize(true, false);
    FurnitureManager::Instance()->SpawnFurnitureObjects();
}

}  // namespace

base::Event<>& GameManager::Initialized() {
    struct Done : base::Event<> {};
    return base::Static<Done>();
}

base::Event<>& GameManager::PostInitialized() {
    struct Done : base::Event<> {};
    return base::Static<Done>();
}

void GameManager::OnCreate() {
    Singleton::OnCreate();
    engine::Time().targetFrameRate = FrameRate;
}

void GameManager::OnStart() {
    AdjustFieldOfView();
    InitGame();
}

void GameManager::AdjustFieldOfView() {
    const engine::Vec2 screen = engine::Screen().Size();
    const float ratio = screen.x / screen.y;
    base::LogInfo("HAs ratio: {0} {1}", ratio, NarrowScreenRatio);
    if (ratio > NarrowScreenRatio) return;
    base::LogInfo("Settgin new FOV");
    VirtualCam->fieldOfView = NarrowScreenFieldOfView;
}

void GameManager::InitGame() {
    GameTimeManager::e_OnDayStateChanged().Subscribe(this, &GameManager::OnDayStateChanged);
    DataSaver::OnDataLoaded().Subscribe(this, &GameManager::OnDataLoaded);
    ClientManager::Instance()->OnClientFinished.Subscribe(this, &GameManager::OfferEndOfDay);
    ClientCarManager::Instance()->OnClientFinished.Subscribe(this, &GameManager::OfferEndOfDay);
    DataSaver::Instance()->LoadData(false);
    // Saves that cannot be read leave nothing to play; the start-up stops here and says why.
    if (!DataSaver::Instance()->IsDataLoaded()) return;

    AdvertisingManager& advertising = *AdvertisingManager::Instance();
    advertising.OnRewardedShown.Subscribe(this, &GameManager::OnRewardedSuccess);
    advertising.OnRewardedFailure.Subscribe(this, &GameManager::OnRewardedFailed);
    advertising.InitAds();
    GadsmeManager::Instance()->Init();
    FollowConsent();
    UpdateAnalytics();
}

void GameManager::OnDataLoaded() {
    SoundEngine::Instance()->PlayMusic(MusicType::DEFAULT);
    StartRoutine(ScheduledInitGame());
}

engine::Routine GameManager::ScheduledInitGame() {
    // Taken before the routine first waits, inside the load: until the world stands as the record has it, a
    // save of what stands so far would lose the rest.
    std::optional<SavesHeld> restoring(std::in_place);
    base::LogInfo("Before localization laod {0}", engine::Time().now);
    co_await engine::Until([] { return engine::Strings().IsReady(); });
    base::LogInfo("After localization laod {0}", engine::Time().now);
    // The frames that bring the world up show only the loading cover, so they follow each other at once. The
    // consent at a first start holds the scene, and this routine with it, before they begin.
    engine::Time().targetFrameRate = 0;
    std::exception_ptr failure;
    try {
        co_await RestoreWorld();
        // Writes what was asked for meanwhile.
        restoring.reset();
        co_await StartWorld();
    } catch (...) {
        failure = std::current_exception();
    }
    engine::Time().targetFrameRate = FrameRate;
    // A world that could not be brought up, for want of memory say, is refused like a save that cannot be
    // read, rather than left behind the loading cover.
    if (failure) {
        DataSaver::Instance()->AbandonLoad(failure);
        co_return;
    }
    mainUIManager->BlackFade->Hide();
    UpdateUI();
    OnInitializationDone();
}

engine::Routine GameManager::RestoreWorld() {
    InitFuelStation();
    co_await engine::NextFrame();
    InitShopLists(*mainUIManager->ShopScreen);
    co_await engine::NextFrame();
    InitFloor();
    co_await engine::NextFrame();
    co_await Environment::Instance()->LoadCardboxes();
    co_await engine::NextFrame();

    OrdersManager::Instance()->InitOrders();
    worldRestored = true;
}

engine::Routine GameManager::StartWorld() {
    UpdateTimePassed();
    WorkerManager::Instance()->Init();
    StoreServicesManager::Instance()->Init();
    Initialized().Raise();
    PostInitialized().Raise();
    co_await engine::NextFrame();
}

namespace {

std::string NamesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& path : paths) names.push_back(std::filesystem::path(path).filename());
    return base::Join(names, ", ");
}

/// Where the damaged saves went before a new game, and which could not be moved; empty without any.
std::string DamagedSavesMessage(const DataSaver& saver) {
    std::vector<std::string> lines;
    if (const auto& copies = saver.DamagedCopies(); !copies.empty())
        lines.push_back(LocalizationManager::GetLocalizedStringParams(
            "SAVE_DAMAGED_TEXT", {NamesOf(copies), base::Folders().data}));
    if (const auto& left = saver.DamagedLeftInPlace(); !left.empty())
        lines.push_back(
            LocalizationManager::GetLocalizedStringParams("SAVE_DAMAGED_LEFT_TEXT", {NamesOf(left)}));
    return base::Join(lines, "\n");
}

}  // namespace

void GameManager::OnInitializationDone() {
    if (!std::exchange(shouldStart, false)) return;
    const auto saver = DataSaver::Instance();
    if (std::string damaged = DamagedSavesMessage(*saver); !damaged.empty()) {
        TellOfSaves("SAVE_DAMAGED_TITLE", std::move(damaged));
    } else if (const auto& passedOver = saver->PassedOverSaves(); !passedOver.empty()) {
        TellOfSaves("SAVE_PASSED_OVER_TITLE", LocalizationManager::GetLocalizedStringParams(
                                                  "SAVE_PASSED_OVER_TEXT", {base::Join(passedOver, "\n")}));
        saver->PassedOverSavesTold();
    } else {
        BeginPlay();
    }
}

void GameManager::TellOfSaves(std::string_view titleKey, std::string message) {
    const auto dialog = mainUIManager->AcceptOrRejectDialog;
    AcceptOrRejectGenericDialog::Context context;
    context.Title = Localized(titleKey);
    context.Message = std::move(message);
    context.OnAccept = [this, dialog] {
        dialog->Hide();
        BeginPlay();
    };
    context.HideRejectButton = true;
    dialog->SetContext(context);
    dialog->Show();
}

void GameManager::BeginPlay() {
    if (DataSaver::Instance()->GetGameRuns() != 0) {
        HandleGameStarted(true);
    } else {
        mainUIManager->ShowWelcome();
    }
}

void GameManager::CofirmWelcomeMessage() {
    SoundEngine::Instance()->PlayUIClip(UIClipType::CLICK);
    AnalyticsManager::ReportDayStart(DataSaver::Instance()->GetDayNumber());
    HandleGameStarted(false);
    mainUIManager->ShopCustomizationScreen->InitialShow();
}

void GameManager::HandleGameStarted(bool showTutorial) {
    DataSaver::Instance()->IncreaseGameRuns();
    ShowInGame();
    if (showTutorial) StartRoutine(ShowTutorialSoon());
    CheckShowMoreProductsInfo(true);
}

engine::Routine GameManager::ShowTutorialSoon() {
    co_await engine::Seconds(TutorialDelay);
    ShowTutorial();
}

// A pause and a quit both begin with the loss of focus, so this one hook saves for all three.
void GameManager::OnFocus(bool focused) {
    if (!worldRestored) return;
    if (focused) {
        UpdateTimePassed();
    } else if (!blockSavingOnLostFocus) {
        SaveOnExit();
    }
}

void GameManager::SaveOnExit() {
    base::LogInfo("Saving state on exit {0}", engine::Time().now);
    DataSaver::Instance()->SaveExitTime();
    GameTimeManager::Instance()->SaveData(false);
    Environment::Instance()->SaveData(false);
    OrdersManager::Instance()->SaveData(true);
}

void GameManager::UpdateTimePassed() {
    base::LogInfo("Focusing laod close time");
    DataSaver& saver = *DataSaver::Instance();
    const double secondsAway = (base::RealClock().LocalNow() - saver.GetLastCloseTime()).TotalSeconds();
    if (secondsAway < ShortestAbsence) return;
    base::LogInfo("Time lasted in seconds: {0}", secondsAway);
    OrdersManager::Instance()->UpdateOrders(static_cast<float>(secondsAway));
    // The same absence must not count twice.
    saver.SaveExitTime();
}

}  // namespace game
