/*
 * Takes one full station through its later features in a fixed order, acting mostly through the
 * player's input and checking the outcome in the save or the scene. The first steps run in a
 * closed shop with the Player alone. From the level-up on, a Shopkeeper serves customers until the
 * awaited event comes, and a handler on each frame counts the interstitials. All steps share one
 * game, so each starts from what the one before left behind, and a restart at the end compares the
 * result.
 */
#include "content/site_plan.h"
#include "driver/chores_office.h"
#include "driver/chores_overlay.h"
#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "driver/saves.h"
#include "engine/canvas/modal.h"
#include "engine/localization/localization.h"
#include "game/boxes/cardbox_general.h"
#include "game/cars/client_car.h"
#include "game/environment/environment.h"
#include "game/furniture/furniture_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/save/save_keys.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/shelving/cupboard.h"
#include "game/shelving/shelf.h"
#include "game/supermarket/supermarket.h"
#include "playtest/holdings.h"
#include "playtest/journeys/journeys.h"
#include "playtest/playthrough.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"
#include "sdk/plugins.h"
#include "standins/game_analytics/local_game_analytics.h"

namespace playtest {
namespace {

using driver::Player;
using game::ActionType;
namespace keys = game::keys;

/// Closed, without workers, not yet rated, and one sale short of the next level.
game::SaveDatabase LateGameSave() {
    game::SaveDatabase save = driver::FullStationSave();
    // The workers take up two entries, and both go, so that no count is left behind for a list
    // that is gone.
    save.RemoveEntry(keys::Services.entry);
    save.RemoveEntry(keys::Services.countEntry);
    save.Set(keys::Player, keys::ShopOpened, false);
    save.Set(keys::Player, keys::AppRated, false);
    // If the last level asks for 500 checkouts, this adds 499 to those already saved, and a sale
    // then brings the level-up that LevelUpAndRate waits for.
    save.Open<int>(keys::Player, keys::Checkouts) += TheCatalogue().levels.back().checkoutsForLevel - 1;
    return save;
}

int CountStored() {
    int count = 0;
    // Adds up items, not kinds: 12 of one product and 8 of another give 20.
    for (const auto& stock : Save().GetWarehouseProducts()) count += stock.ProductCount;
    return count;
}

// Needs an empty warehouse and no other box of the first product, since the checks compare with
// the contents of exactly one box.
void UseTheWarehouse(Player& player) {
    const game::ProductData& product = TheCatalogue().products.front();
    driver::FetchBox(player, product);
    driver::ThrowCarriedBoxIntoWarehouse(player);
    Require(CountStored() == product.AmountInBox(), "The warehouse did not take the box.");
    driver::OpenWarehouse(player);
    player.Click("TakeButton");
    Require(CountStored() == 0 && CountSpare(product) == product.AmountInBox(),
            "The box did not come back out.");
    // The box taken out has to leave the player's hands before the service is tried, and it is
    // thrown towards the delivery pad.
    player.LookAt(content::site::DeliveryPad);
    player.Perform(ActionType::THROW);

    // Counted before the service is bought, because the service moves these very items. The
    // warehouse is empty at this point, so the stored count must come to exactly this sum.
    int boxed = 0;
    for (const game::ProductData& each : TheCatalogue().products) boxed += CountSpare(each);
    driver::BuyService(player, *TheCatalogue().services.back());
    Require(player.TryWaitUntil([&] { return CountStored() == boxed; }, 10),
            "The warehouse service stored {0} of {1} items.", CountStored(), boxed);
}

void HurryADeliveryWithAVideo(Player& player, const game::GeneralProduct& product) {
    driver::OrderBoxes(player, product);
    player.Click("DeliveryVideoButton");
    player.WatchRewardedAd();
    // The limit is the actual check: a box that is not there within 3 was not hurried.
    player.WaitUntil(
        "the hurried delivery", [&] { return static_cast<bool>(driver::FindBoxOf(product)); }, 3);
}

void PlaceMoveAndSellAFridge(Player& player) {
    // This entry of the catalogue must be a piece with at least three shelves, as `at(2)` below
    // throws otherwise.
    const game::FurnitureData& kind = TheCatalogue().furniture[1];
    const std::size_t pieces = Shop().GetCupboards().size();
    HurryADeliveryWithAVideo(player, kind);
    driver::FetchBox(player, kind);
    driver::UnpackFurniture(player, {5.3f, 0, 3.5f}, engine::axis::Right);
    Require(Shop().GetCupboards().size() == pieces + 1, "The fridge was not placed.");

    // Relies on a newly placed piece being the last in the list. The reference is good only until
    // the sale, after which nothing but the catalogue's `kind` is read.
    game::Cupboard& fridge = *Shop().GetCupboards().back();
    // A copy, so that it keeps the old direction while the fridge turns.
    const engine::Vec3 heading = fridge.GetNode().Forward();
    player.LongPress(*fridge.Shelves().at(2));
    player.Perform(ActionType::ROTATE_LEFT);
    player.Perform(ActionType::PLACE);
    // For headings of length 1, a distance of 0.1 is a turn of just under 6 degrees. A quarter
    // turn gives about 1.41.
    Require(glm::distance(heading, fridge.GetNode().Forward()) > 0.1f, "The fridge was not turned.");

    // Nothing else may earn or cost money from here to the check, which compares the sum exactly.
    // The shop is still closed at this stage.
    const float dollars = Save().GetDollars();
    player.LongPress(*fridge.Shelves().at(2));
    player.Perform(ActionType::PACK);
    player.Perform(ActionType::SELL);
    player.Click("AcceptButton");
    Require(
        Shop().GetCupboards().size() == pieces &&
            Save().GetDollars() == dollars + static_cast<float>(game::FurnitureManager::GetSellPrice(kind)),
        "The fridge was not sold.");
}

void RepaintAndRename(Player& player) {
    player.Click("SettingsButton");
    player.Click("RenameButton");
    player.Click("ShopNameField");
    // Moves the cursor behind the old name, so that the text is appended to it, as the check on
    // the ending expects.
    player.PressKey(engine::Key::End);
    player.Type(" West");
    // The second colour, because the check below takes 0 for the one that the shop started with.
    player.Click(*game::MainUi().ShopCustomizationScreen->colorSelectionPanel->Children()[1]);
    player.Click("ConfirmNameButton");
    player.Click("ConfirmSettingsButton");
    Require(Save().GetShopName().ends_with(" West") &&
                Save().GetStoreSkinIdByType(game::StoreSkinType::Celling) != 0,
            "The shop kept its name or its colour.");
}

/// Turns every switch and goes round the languages, so that a second call undoes the switches.
void TurnEverySetting(Player& player) {
    // Returns the four values in an array of their own, so `before` does not follow the switches
    // as they turn.
    const auto switches = [] {
        return std::array{Save().HasMusicOff(), Save().HasSoundOff(), Save().HasDoubleJoystick(),
                          Save().HasLowerResolution()};
    };
    const auto before = switches();
    player.Click("SettingsButton");
    for (const char* name : {"MusicSwitch", "SoundSwitch", "TwoSticksSwitch", "LowerResolutionSwitch"})
        player.Click(name);
    // As many clicks as there are languages lead back to the first: with three, A, B, C and A
    // again. Neighbouring languages must differ in this text, or the check fails.
    for (std::size_t left = engine::Strings().Languages().size(); left > 0; --left) {
        const std::string greeting = engine::Strings().Get("SETTINGS_LANGUAGE");
        player.Click("NextLanguageButton");
        Require(engine::Strings().Get("SETTINGS_LANGUAGE") != greeting, "The language stayed {0}.", greeting);
    }
    player.Click("ConfirmSettingsButton");
    // True only if all four pairs differ, so one switch that did not turn is enough to fail.
    Require(std::ranges::equal(switches(), before, std::not_equal_to()), "A switch did nothing.");
}

void ChangeSettings(Playthrough& run) {
    TurnEverySetting(run.Player());
    RestartAndCompare(run);
    // Holdings has no settings in it, so they need a check of their own. It expects the save to
    // have started with two sticks off.
    Require(Save().HasDoubleJoystick(), "The settings did not last.");
    // A walk to the computer while the switches are turned, before the second call puts them back.
    driver::OpenComputerAt(run.Player(), "ProductsTab");
    driver::CloseComputer(run.Player());
    TurnEverySetting(run.Player());
}

void WithdrawConsent(Player& player) {
    player.Click("SettingsButton");
    player.Click("PrivacyButton");
    player.Click("AnalyticsSwitch");
    player.Click("SaveChoicesButton");
    player.Click("ConfirmSettingsButton");
    // Throws std::bad_cast if any other analytics is installed, as only the local one keeps a
    // record to search.
    const auto& analytics = dynamic_cast<standins::LocalGameAnalytics&>(sdk::Get<sdk::IGameAnalytics>());
    Require(std::ranges::count(analytics.record.Calls(), "Submission off") > 0,
            "The analytics carry on without consent.");
}

/// Between the drums behind the shop, its west wall and the fence, where the only way out is a gap beside the
/// wall that the people's map leaves closed.
void LeaveTheNookBehindTheShop(Player& player) {
    const engine::Vec3 nook{-7.06f, 0, 7.7f};
    // Set down there directly. The frames that follow let the game take in the new place before
    // the player walks.
    game::PlayerManager::Instance()->PlayerObject()->GetNode().SetPosition(nook);
    player.RunFrames();
    // The walk is the check: the computer can be reached only by finding the way out.
    driver::OpenComputerAt(player, "ProductsTab");
    driver::CloseComputer(player);
}

bool IsLevelUpShown() {
    return static_cast<bool>(driver::FindWidget("ClaimTwiceButton"));
}

bool DoesADriverWantFuel() {
    const auto car = driver::CarWaitingForHelp();
    // A car without a pump does not count, since FuelByHandAndRate goes straight on to plug the
    // pistol in.
    return car && car->TargetGasPump();
}

void DoubleALevelsReward(Player& player) {
    constexpr double RewardsAppear = 3;
    player.Wait(RewardsAppear);
    // Read after the wait, so that only what the video adds is measured: exactly one reward of the
    // last level.
    const int premium = Save().GetPremium();
    player.Click("ClaimTwiceButton");
    player.WatchRewardedAd();
    Require(Save().GetPremium() == premium + TheCatalogue().levels.back().EnergyReward,
            "The video paid no reward.");
}

void FuelByHandAndRate(Player& player) {
    // Call only while DoesADriverWantFuel holds, as the car is used without a test.
    game::ClientCar& car = *driver::CarWaitingForHelp();
    const float dollars = Save().GetDollars();
    driver::LeaveTill(player);
    driver::PlugPistolIn(player, car);
    driver::FillUp(player);
    // The rating is asked for between the filling and the payment, so it has to be dealt with
    // before the cash is taken.
    player.Click("HavingFunButton");
    player.Click("RateUsButton");
    player.WaitUntil("the review to go through", [] { return Save().GetAppRated(); }, 5);
    driver::TakeCashFromDriver(player, car);
    Require(Save().GetDollars() > dollars, "Fueling by hand paid nothing.");
    player.Wait(1);
}

/// The customers decide which comes first.
void LevelUpAndRate(Playthrough& run, Shopkeeper& shopkeeper) {
    // Each round handles one of the two events, and the loop ends when both are done. It relies on
    // LateGameSave having cleared the rating.
    for (bool levelledUp = false; !levelledUp || !Save().GetAppRated();) {
        run.Step("serving");
        shopkeeper.WorkUntil("a level-up and a driver who wants fuel", [&] {
            // A level-up goes first. A waiting driver counts only while none is shown, so the
            // branch below matches the event that ended the wait.
            return (!levelledUp && IsLevelUpShown()) ||
                   (!Save().GetAppRated() && !IsLevelUpShown() && DoesADriverWantFuel());
        });
        if (IsLevelUpShown()) {
            run.Step("a level-up");
            DoubleALevelsReward(run.Player());
            levelledUp = true;
        } else {
            run.Step("fueling by hand, and the rating");
            FuelByHandAndRate(run.Player());
        }
    }
}

void WashByHand(Shopkeeper& shopkeeper) {
    const int washes = Save().GetWashingHelp();
    shopkeeper.WorkUntil("a wash by hand", [&] { return Save().GetWashingHelp() > washes; });
}

void LeaveItToWorkers(Playthrough& run) {
    constexpr int Sales = 10;
    Shopkeeper employer(run, {.hires = true});
    employer.WorkUntil("three workers", [] {
        // Waits for daytime as well, so that the sales are awaited while the shop can be working.
        return IsDay() && std::ranges::all_of(Workers(), [](auto* worker) { return IsHired(*worker); });
    });
    // Read only now, so that the ten sales all come after the last worker was hired.
    const int checkouts = Save().GetCheckouts();
    employer.WorkUntil("the workers' sales", [&] { return Save().GetCheckouts() >= checkouts + Sales; });
    employer.WorkOutTheDay();
    employer.EndDay();
}

}  // namespace

void PlayLateGame(Playthrough& run) {
    base::Lifetime watching;
    run.StartNewGame(LateGameSave);
    run.Step("the way out of a nook");
    LeaveTheNookBehindTheShop(run.Player());
    run.Step("the warehouse");
    UseTheWarehouse(run.Player());
    run.Step("furniture, and a rewarded video");
    PlaceMoveAndSellAFridge(run.Player());
    run.Step("the shop's name and colour");
    RepaintAndRename(run.Player());
    run.Step("settings and languages");
    ChangeSettings(run);
    run.Step("privacy");
    WithdrawConsent(run.Player());
    run.Step("the tester overlay");
    driver::OpenTesterOverlay(run.Player());
    driver::BrowseOverlayPages(run.Player());
    driver::CloseTesterOverlay(run.Player());

    bool adWasUp = false;
    Shopkeeper shopkeeper(run, {});
    run.FrameEnded.Subscribe(&watching, [&] {
        // True only in the frame in which an ad comes up: down, up, up, down counts once. The
        // exchange stores the present state and hands back that of the frame before.
        const bool adCameUp = !std::exchange(adWasUp, driver::IsAdUp()) && driver::IsAdUp();
        // A rewarded video has a reward bar and is left out.
        run.figures["interstitials"] += adCameUp && !driver::FindWidget("RewardBar");
    });
    LevelUpAndRate(run, shopkeeper);
    run.Step("washing by hand");
    WashByHand(shopkeeper);
    run.Step("workers");
    LeaveItToWorkers(run);
    Require(run.figures["interstitials"] > 0, "No interstitial was shown.");
    run.Step("a restart");
    RestartAndCompare(run);
    // EndDay has already led into the next morning, so the current day is not counted as played.
    run.figures.Set("days", DayNumber() - 1);
}

}  // namespace playtest
