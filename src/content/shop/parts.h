// The pieces of the shop. Each adds to `parts` what others need of it.
#pragma once

#include "content/shop/shop.h"

namespace game {
class Environment;
}

namespace content {

/// The player's body with its tools, and the interaction system that looks through its eyes.
void BuildPlayer(Node& root, ShopParts& parts);
void BuildCheckout(Node& parent, ShopParts& parts);
/// The computer, the bin, the sign at the door, the delivery area and the warehouse.
void BuildFixtures(Node& root, ShopParts& parts);

/// Gives every product, cupboard and gym machine of the catalogue its template and its box.
void RegisterGoodsTemplates();
/// Gives the environment its price tags, means of payment, gym bands, speech bubbles and placing colours.
void SetPropTemplates(game::Environment& environment);

}  // namespace content
