#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/screens/widget_types.h"
#include "game/sound/sound_bank.h"

// What many screens have in common.
namespace game {

void PlayUi(UIClipType clip);

/// "$12", "$1.2" or "$0.99": rounded to the cent, with no more decimals than it needs.
std::string PriceText(float dollars);
/// The premium icon and the amount.
std::string PremiumText(int amount);
/// The localized caption, a blank and the number as the player counts it, which is from 1.
std::string NumberedText(std::string_view key, int index);
/// "Next delivery 1:05".
std::string NextDeliveryText(float seconds);

/// What it costs in premium currency to skip the rest of a wait.
int SpeedUpPrice(float remainingSeconds);
/// These grant what is bought and then take its price (the dollars rounded to the cent), answering true; or
/// they change nothing and answer false when it cannot be paid. Either step may write the save, and in this
/// order no file ever holds the payment without what it paid for.
bool TryBuyWithDollars(float price, const std::function<void()>& grant);
bool TryBuyWithPremium(int price, const std::function<void()>& grant);

/// Jolts a node from its normal scale, ending any jolt that is under way.
void Jolt(engine::Node& node, float amount, float seconds, int vibrato, float normalScale = 1);

}  // namespace game
