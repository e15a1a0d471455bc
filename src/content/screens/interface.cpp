/*
 * Puts the whole interface together under the station's node. BuildInterface makes the canvas and
 * its manager first, because the builders that follow fill in the manager's fields. The order of
 * calls is the order of depth, so moving a call changes what covers what. The tutorial and the
 * outside services come last, since they use what the earlier calls made.
 */
#include "content/screens/interface.h"

#include "content/catalogue/catalogue.h"
#include "content/screens/dialogs/dialog_layouts.h"
#include "content/screens/hud/hud_layouts.h"
#include "content/screens/outside_services.h"
#include "content/screens/shop/shop_layouts.h"
#include "content/screens/trade/trade_layouts.h"
#include "content/screens/tutorial/tutorial.h"
#include "content/sounds/sounds.h"
#include "content/ui/kit.h"
#include "game/input/player_input_system.h"
#include "game/screens/dialogs/buy_worker_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/shop/warehouse_screen.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/screens/trade/fueling_screen.h"
#include "game/screens/trade/give_change_screen.h"
#include "game/screens/trade/terminal_screen.h"
#include "game/screens/waiting_screen_system.h"

namespace content {
namespace {

using engine::Node;

void AddTradeScreens(Node& canvas, game::MainUIManager& screens) {
    // These builders return their screen and leave the storing to the caller, unlike the Add
    // functions, which write to the manager themselves.
    screens.GiveChangeScreen = BuildGiveChangeScreen(canvas);
    screens.TerminalScreen = BuildTerminalScreen(canvas);
    screens.FuelingScreen = BuildFuelingScreen(canvas);
    screens.PriceScreen = BuildPriceScreen(canvas);
}

void AddShopScreens(Node& canvas, game::MainUIManager& screens) {
    const Catalogue& catalogue = TheCatalogue();
    // The shop is sized by the number of fuels and cleaning fluids in the catalogue, so a new
    // entry there needs no change here.
    screens.ShopScreen = BuildShopScreen(canvas, {catalogue.fuels.size(), catalogue.cleaningFluids.size()});
    screens.WarehouseScreen = BuildWarehouseScreen(canvas);
    screens.BuyWorkerScreen = BuildHiringScreen(canvas);
}

}  // namespace

game::MainUIManager& BuildInterface(Node& station) {
    BuildSoundEngine(station);
    // Input and waiting are systems without a picture, so they hang beside the canvas and take no
    // part in its depth order.
    station.AddChild("Input").Add<game::PlayerInputSystem>();
    station.AddChild("Waiting").Add<game::WaitingScreenSystem>();

    Node& canvas = ui::MakeScreenCanvas(station.AddChild("Interface"));
    auto& screens = canvas.Add<game::MainUIManager>();

    // From the back to the front. The message line speaks of the world, so the shop may cover it.
    Node& rotationArea = AddControls(canvas, screens);
    // In front of the controls, so that a tap on a HUD button is not taken by the drag area behind
    // it.
    AddHud(canvas, screens);
    AddTradeScreens(canvas, screens);
    AddMessages(canvas, screens);
    AddShopScreens(canvas, screens);
    // Kept apart from the HUD so that the counters come after the shop and stay in view while the
    // player spends.
    AddCounters(canvas, screens);
    AddTutorialPanels(canvas, screens);
    AddSettings(canvas, screens);
    AddCustomization(canvas, screens);
    AddWelcome(canvas, screens);
    AddLevelUp(canvas, screens);
    AddRating(canvas, screens);
    AddQuestion(canvas, screens);
    // The covers must stay last, or a panel added later would show through the loading screen.
    AddCovers(canvas, screens);

    // Takes the manager after the panels have been added, so the screens it refers to are already
    // set.
    BuildTutorial(station, screens);
    BuildOutsideServices(station, rotationArea);
    return screens;
}

}  // namespace content
