#pragma once

#include <string>

#include "driver/player.h"

namespace game {
class GeneralProduct;
}

// What a player does on the screens.
namespace driver {

/// Accepts or denies all in the dialog of a first start.
void AnswerConsent(Player& player, bool accept);
/// From the welcome screen to the controls lesson. With an empty name the shop keeps the one it is offered.
void NameTheShop(Player& player, const std::string& name = {});
/// Looks round and walks a little, until the tutorial has begun.
void PassControlsLesson(Player& player);

/// Closes the rating dialog and claims a level-up, if they are open.
void DismissPopups(Player& player);
/// Does nothing when the player is not seated.
void LeaveTill(Player& player);
/// Gets up from the till if need be, taps the computer and opens the tab of that name.
void OpenComputerAt(Player& player, std::string_view tab);
/// The same for a tab of the management page.
void OpenManagementAt(Player& player, std::string_view tab);
/// Does nothing when it has closed by itself.
void CloseComputer(Player& player);
/// The card of a product, a piece of furniture or a licence on the computer.
Node& CardOf(const game::GeneralProduct& product);
/// Taps the first cistern, orders its smallest load and closes the shop.
void OrderFuel(Player& player);
/// In the open price editor: takes the highest price that costs no premium currency, and confirms.
void ConfirmFairPrice(Player& player);

}  // namespace driver
