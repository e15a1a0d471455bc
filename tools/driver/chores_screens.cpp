/*
 * Works the game's screens through the same clicks, keys and drags a player has. The computer
 * helpers build on each other: OpenManagementAt goes through OpenComputerAt, which leaves the till
 * before walking to the computer. Several helpers check what is on show first, so they can be
 * called when there is nothing to close or leave. No state is kept here; it is read from the game
 * each time.
 */
#include "driver/chores_screens.h"

#include "engine/canvas/controls.h"
#include "engine/canvas/graphics.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene.h"
#include "game/catalogue/general_product.h"
#include "game/environment/fixtures.h"
#include "game/fuel/fuel_cistern.h"
#include "game/manager/game_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "game/screens/dialogs/shop_customization_screen.h"
#include "game/screens/main_ui_manager.h"
#include "game/screens/screen_support.h"
#include "game/screens/shop/product_entry.h"
#include "game/screens/shop/shop_screen.h"
#include "game/screens/trade/edit_price_screen.h"
#include "game/tutorial/tutorial_message_screen.h"

namespace driver {

void AnswerConsent(Player& player, bool accept) {
    player.Click(accept ? "AcceptAllButton" : "DenyAllButton");
}

void NameTheShop(Player& player, const std::string& name) {
    player.Click("StartButton");
    if (!name.empty()) {
        player.Click("ShopNameField");
        const engine::TextField& field = *game::MainUi().ShopCustomizationScreen->storeNameInputField;
        // Backspace deletes what is before the caret, so the caret goes to the end first. The
        // length is read once, before the text shrinks: a name of 7 characters gets 7 presses.
        player.PressKey(engine::Key::End);
        for (std::size_t left = field.Text().size(); left > 0; --left)
            player.PressKey(engine::Key::Backspace);
        player.Type(name);
    }
    player.Click("ConfirmNameButton");
}

void PassControlsLesson(Player& player) {
    const Node& body = game::PlayerManager::Instance()->PlayerObject()->GetNode();
    // Aims ahead and to the left, halfway between the two directions. The body is held by
    // reference, so the walk below starts from where it is by then.
    player.LookAt(body.Position() + 5.f * (body.Forward() - body.Right()) + engine::axis::Up);
    player.WalkTo(body.Position() + 2.f * body.Forward());
    player.WaitUntil("the tutorial to begin", [] { return game::MainUi().TutorialScreen->IsVisible(); }, 5);
}

void DismissPopups(Player& player) {
    // Other screens have a CloseButton too, so this one is looked up inside the rating dialog.
    if (const Ref<Node> rating = FindWidget("Rating")) player.Click(*rating->Find("CloseButton"));
    if (FindWidget("ClaimButton")) player.Click("ClaimButton");
}

void LeaveTill(Player& player) {
    // LEAVE being on offer is the test for being seated.
    if (FindAction(game::ActionType::LEAVE)) player.Perform(game::ActionType::LEAVE);
}

void OpenComputerAt(Player& player, std::string_view tab) {
    // With the computer already on show, only the tab changes and the player stays put.
    if (!game::MainUi().ShopScreen->IsVisible()) {
        LeaveTill(player);
        player.Use(*engine::Scene::Current().FindFirst<game::Computer>());
    }
    player.Click(tab);
}

void OpenManagementAt(Player& player, std::string_view tab) {
    // The second tab lies on the management page, so that page must be opened first.
    OpenComputerAt(player, "ManagementTab");
    player.Click(tab);
}

void CloseComputer(Player& player) {
    if (game::MainUi().ShopScreen->IsVisible()) player.Click("CloseShopButton");
}

Node& CardOf(const game::GeneralProduct& product) {
    // Compares addresses, not names: pass the catalogue's own object, as a copy is never found.
    // The tab that lists the product should be open, as OrderBoxes sees to.
    for (const auto& entry : engine::Scene::Current().FindAll<game::BaseProductEntry>()) {
        if (entry->CurrentProduct() == &product) return entry->GetNode();
    }
    throw Stuck("The computer does not list " + product.GetName());
}

void OrderFuel(Player& player) {
    if (!game::MainUi().ShopScreen->IsVisible())
        player.Use(*engine::Scene::Current().FindFirst<game::FuelCistern>());
    player.Click("BuyFuelButton");
    player.Click("CloseShopButton");
}

void ConfirmFairPrice(Player& player) {
    const game::EditPriceScreen& editor = *game::MainUi().PriceScreen;
    player.WaitUntil("the price editor", [&] { return editor.IsVisible(); }, 2);
    // The slider stays pressed from here to the release, so that the moves below drag it.
    player.PressWidget(editor.Slider->GetNode());

    constexpr float StepPixels = 4;
    const engine::Rect track = RectOf(editor.Slider->GetNode()).ScreenRect();
    // Goes from the dearest end downwards, so the first price without a premium is also the
    // highest, to within one step. A track 200 pixels wide gives at most 50 tries. If none
    // matches, the last position is the one confirmed.
    for (float x = track.Max().x; x > track.x; x -= StepPixels) {
        player.MovePointer({x, track.Center().y});
        if (editor.PremiumPrice->Text() == game::PremiumText(0)) break;
    }
    player.Release();
    player.Click("ConfirmPriceButton");
}

}  // namespace driver
