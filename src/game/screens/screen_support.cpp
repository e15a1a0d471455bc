/*
 * Stateless helpers that screens share for captions, prices, purchases and a small animation. A
 * purchase receives what it grants as a callback, which keeps the sequence of check, grant and
 * charge in one place for every caller.
 */
#include "game/screens/screen_support.h"

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/economy/money.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/sound/sound_engine.h"
#include "game/strings/localization_manager.h"
#include "game/utility/utils.h"

namespace game {

void PlayUi(UIClipType clip) {
    SoundEngine::Instance()->PlayUIClip(clip);
}

std::string PriceText(float dollars) {
    return base::Format("${0}", RoundToCents(dollars));
}

std::string PremiumText(int amount) {
    return base::Format("<sprite index=1> {0}", amount);
}

std::string NumberedText(std::string_view key, int index) {
    // The index counts from 0, so index 0 is shown as 1.
    return base::Format("{0} {1}", Localized(key), index + 1);
}

std::string NextDeliveryText(float seconds) {
    return Localized("UI_NEXT_DELIVERY") + " " + Utils::FormatTime(seconds);
}

int SpeedUpPrice(float remainingSeconds) {
    constexpr float AsGoodAsDue = 0.01f;
    constexpr float SecondsPerPremium = 30;
    // Each full 30 seconds adds one to a base of 1: 10 seconds cost 1, exactly 30 cost 2 and 65
    // cost 3. Below a hundredth of a second it is free.
    return remainingSeconds < AsGoodAsDue ? 0 : static_cast<int>(remainingSeconds / SecondsPerPremium) + 1;
}

bool TryBuyWithDollars(float price, const std::function<void()>& grant) {
    // What is shown is charged, to the cent.
    price = RoundToCents(price);
    if (!DataSaver::Instance()->HasEnoughMoney(price)) return false;
    grant();
    GameManager::Instance()->DecreaseDollars(price);
    return true;
}

bool TryBuyWithPremium(int price, const std::function<void()>& grant) {
    if (!GameManager::Instance()->HasEnoughPremium(price)) return false;
    grant();
    // A free item is still granted, but no payment is made.
    if (price > 0) GameManager::Instance()->DecreasePremium(price);
    return true;
}

void Jolt(engine::Node& node, float amount, float seconds, int vibrato, float normalScale) {
    // A jolt stopped midway leaves the node at some in-between scale, so the scale is reset before
    // the next punch starts from it.
    engine::tween::Kill(node);
    node.SetLocalScale(engine::Vec3(normalScale));
    engine::tween::PunchScale(node, engine::Vec3(amount), seconds, vibrato);
}

}  // namespace game
