// Everyday work in the shop, done as a player does it.
#pragma once

#include <span>

#include "driver/player.h"

namespace game {
class CardboxGeneral;
class Checkout;
class GeneralProduct;
class ProductData;
class Shelf;
}  // namespace game

namespace driver {

/// Buys boxes of a product or of furniture, and leaves the computer.
void OrderBoxes(Player& player, const game::GeneralProduct& product, int boxes = 1);

/// The topmost loose box that holds that product, other than those passed over; empty when there is none.
Ref<game::CardboxGeneral> FindBoxOf(const game::GeneralProduct& product,
                                    std::span<const Ref<game::CardboxGeneral>> passedOver = {});
/// Waits for the box if it is still on its way.
game::CardboxGeneral& FetchBox(Player& player, const game::GeneralProduct& product);
/// A shelf that takes another item of the product, preferring one that has some; empty when there is none.
Ref<game::Shelf> FindShelfFor(const game::ProductData& product);
/// Empties the carried box onto shelves as far as there is room, and gives it a fair price if it has none.
void ShelveCarriedBox(Player& player);
void BinCarriedBox(Player& player);
/// Fetches a box of the product, shelves it, and gets rid of the box.
/// Carries boxes that lie on the shop's floor out of the way: a part-used one to the pad, an empty one to the
/// bin.
void TidyShopFloor(Player& player);
void Restock(Player& player, const game::ProductData& product);
/// In the open price editor: the highest price up to `price` that it offers.
void EnterPrice(Player& player, float price);

/// Unpacks the carried box where the piece then stands at `place`, with its back towards `facing`.
void UnpackFurniture(Player& player, Vec3 place, Vec3 facing);

game::Checkout& Till();
void SitAtTill(Player& player);
/// Seated: waits for the next client, scans the goods, and takes the payment to the cent.
void SellToClient(Player& player);
/// The same, and then closes any popup.
void ServeClient(Player& player);
/// These two need their screen to be open.
void GiveChange(Player& player, int cents);
void TypeOnTerminal(Player& player, float amount);

}  // namespace driver
