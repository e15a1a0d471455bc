#pragma once

#include "content/ui/kit.h"
#include "engine/scene/template.h"

namespace game {
class ShopScreen;
}

// What the shop screen is put together from.
namespace content::shop {

using engine::Node;

engine::Template ProductCard();
engine::Template FurnitureCard();
engine::Template GymMachineCard();
engine::Template ProductLicenseCard();
engine::Template FuelLicenseCard();

engine::Template FuelOrderRow();
engine::Template CleaningFluidOrderRow();
engine::Template PumpUpgradeRow();
engine::Template SectionRow();
engine::Template ServiceRow();

/// These fill the left of a page with the gauges and the next delivery, and give the place for its offers.
ui::Place AddFuelStock(Node& page, game::ShopScreen& screen, std::size_t fuels);
ui::Place AddCleaningFluidStock(Node& page, game::ShopScreen& screen, std::size_t fluids);

/// The margin inside a card or a row.
constexpr float Padding = 20;

/// Makes `node` a row of a list.
void MakeRowCard(Node& node, float height);
/// A line of small print after an icon, of the height of `place`.
engine::Label& AddFact(Node& card, const ui::Place& place, std::string icon);
/// What stands in the place of a buy button once the thing is bought. It hides what is behind it.
engine::Label& AddOwnedMark(Node& card, const ui::Place& place, std::string key = "SHOP_OWNED");

}  // namespace content::shop
