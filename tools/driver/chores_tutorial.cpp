/*
 * Plays the tutorial one lesson at a time: the saved step picks a chore from a table, the chore
 * runs, and the call ends once the step has moved on. Several chores first check for what an
 * earlier lesson would have left behind, such as an open price editor, a filled cart or a carried
 * box, and make up for it when it is missing. So a lesson can also start from a freshly resumed
 * game.
 */
#include "driver/chores_tutorial.h"

#include <array>

#include "driver/chores_screens.h"
#include "driver/chores_shop.h"
#include "driver/chores_station.h"
#include "engine/scene/scene.h"
#include "game/boxes/cardbox_general.h"
#include "game/cars/client_car.h"
#include "game/catalogue/product_data.h"
#include "game/checkout/checkout.h"
#include "game/environment/open_shop.h"
#include "game/fuel/fuel_cistern.h"
#include "game/fuel/gas_pump.h"
#include "game/interaction/interaction_system.h"
#include "game/orders/product_manager.h"
#include "game/save/data_saver.h"
#include "game/shoppers/store_client.h"

namespace driver {
namespace {

using game::ActionType;

constexpr double LongestWait = 240;

template <class T>
T& First() {
    return *engine::Scene::Current().FindFirst<T>();
}

const game::ProductData& FirstProduct() {
    return *game::ProductManager::Instance()->GetAllProducts().front();
}

void JustWait(Player&) {}

void TapPumpTag(Player& player) {
    TapPriceTag(player, First<game::GasPump>());
}

void PricePump(Player& player) {
    if (!FindWidget("ConfirmPriceButton")) TapPumpTag(player);
    ConfirmFairPrice(player);
}

// A waiting car goes before a queue at the till. The player may still be seated from the lesson
// before, hence `LeaveTill` before the driver is helped.
void ServeFirstCustomer(Player& player) {
    player.WaitUntil(
        "a customer", [] { return Till().GetQueueLength() > 0 || CarWaitingForHelp(); }, LongestWait);
    if (const auto car = CarWaitingForHelp()) {
        LeaveTill(player);
        HelpDriver(player, *car);
    } else {
        SitAtTill(player);
        ServeClient(player);
    }
}

void OpenProducts(Player& player) {
    OpenComputerAt(player, "ProductsTab");
}

void FillCart(Player& player) {
    OpenProducts(player);
    player.Click("AddToCartButton");
}

void BuyCart(Player& player) {
    if (!FindWidget("CartBuyButton")) FillCart(player);
    player.Click("CartBuyButton");
}

void TakeBox(Player& player) {
    if (!game::InteractionSystem::Instance()->GetGrabbedObject()) FetchBox(player, FirstProduct());
}

void OpenBox(Player& player) {
    TakeBox(player);
    player.Perform(ActionType::OPEN);
}

/// An emptied box opens the price editor, so this does two lessons.
void StockAndPrice(Player& player) {
    TakeBox(player);
    ShelveCarriedBox(player);
}

void BinBox(Player& player) {
    if (!game::InteractionSystem::Instance()->GetGrabbedObject()) player.Use(First<game::CardboxGeneral>());
    BinCarriedBox(player);
}

// Indexed by the tutorial step, so the order must be that of the game's steps. An entry missing at
// the end would compile and leave a null pointer. `StockAndPrice` stands at both 15 and 16, so a
// game resumed at 16 still finds its chore.
constexpr std::array<void (*)(Player&), TutorialLessons> Lessons{
    [](Player& player) { player.Use(First<game::FuelCistern>()); },
    OrderFuel,
    JustWait,
    TapPumpTag,
    PricePump,
    [](Player& player) { player.Use(First<game::OpenShop>()); },
    SitAtTill,
    ServeFirstCustomer,
    [](Player& player) { OpenComputerAt(player, "ManagementTab"); },
    OpenProducts,
    FillCart,
    BuyCart,
    JustWait,
    TakeBox,
    OpenBox,
    StockAndPrice,
    StockAndPrice,
    BinBox,
};

}  // namespace

void DoTutorialLesson(Player& player) {
    // A step starts to watch a moment after the last one has ended.
    constexpr double ReadingSeconds = 0.6;
    const auto step = [] { return game::DataSaver::Instance()->GetTutorialStep(); };
    const int lesson = step();
    player.Wait(ReadingSeconds);
    DismissPopups(player);
    // The step can move on during the wait or while popups close; the chore would then belong to a
    // lesson already over.
    if (step() == lesson) Lessons.at(lesson)(player);
    // Any greater step will do, as one chore can end two lessons: from 15 the step may already be
    // 17.
    player.WaitUntil(
        "the end of lesson " + std::to_string(lesson), [&] { return step() > lesson; }, LongestWait);
}

}  // namespace driver
