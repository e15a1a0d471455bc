// A client's speech bubbles.
#include "game/environment/environment.h"
#include "game/player/player_manager.h"
#include "game/shoppers/store_client.h"
#include "game/strings/localization_manager.h"
#include "game/utility/followers.h"

namespace game {
namespace {

constexpr float ShrinkSeconds = 0.3f;
constexpr float BriefSeconds = 2;
constexpr float LongSeconds = 4;

// Waits `delay` seconds, shrinks the bubble to nothing and only then destroys it. With a delay of
// 2 it is gone after 2.3 seconds.
void ShrinkAway(engine::Node& bubble, float delay) {
    engine::tween::Scale(bubble, {}, ShrinkSeconds).SetDelay(delay).OnComplete([&bubble] {
        bubble.Destroy();
    });
}

}  // namespace

void StoreClient::ShowThanksForFueling() {
    Thank("CLIENT_INFO_THANKS_FOR_FUELING");
}

void StoreClient::ShowThanksForFuelingButLowAmount() {
    Thank("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_LOW_AMOUNT");
}

void StoreClient::ShowThanksForFuelingButTooMuchAmount() {
    Thank("CLIENT_INFO_THANKS_FOR_FUELING_BUT_TOO_MUCH_AMOUNT");
}

void StoreClient::ShowFuelFailure() {
    Complain(Localized("CLIENT_INFO_EMPTY_GAS_PUMP"), BriefSeconds);
}

void StoreClient::ShowWashingFailure() {
    Complain(Localized("CLIENT_INFO_EMPTY_WASHING_STATION"), BriefSeconds);
}

void StoreClient::ShowFuelHelpFailure() {
    Complain(Localized("CLIENT_INFO_WAIT_FOR_FUELING_HELP_TOO_MUCH_TIME"), LongSeconds);
}

// Has no time limit: the request stays up until another remark or `HideAllInfosInstant` clears it.
void StoreClient::ShowNeedFuelingHelp() {
    Complain(Localized("CLIENT_INFO_NEED_FUELING_HELP"), std::nullopt);
}

// The old tween must go first. A bubble with a time limit already has a delayed shrink waiting,
// which would otherwise run beside the new one and destroy the same node again. The bubbles still
// take `ShrinkSeconds` to vanish, so the list of children doesn't change under the loop.
void StoreClient::HideAllInfosInstant() {
    for (engine::Node* bubble : InfoPos->Children()) {
        engine::tween::Kill(*bubble);
        ShrinkAway(*bubble, 0);
    }
}

// Expects text that is already localized, whereas `Thank` takes a key and looks it up itself.
void StoreClient::Complain(std::string_view text, std::optional<float> seconds) {
    ShowInfo(base::Format("<color=red>{0}</color>", text), seconds);
}

void StoreClient::Thank(std::string_view key) {
    ShowInfo(base::Format("<color=blue>{0}</color>", Localized(key)), std::nullopt);
}

void StoreClient::ShowInfo(const std::string& text, std::optional<float> seconds) {
    // All bubbles hang at one spot, where two could not be read.
    HideAllInfosInstant();
    Info3dObject& bubble = Environment::Instance()->CreateInfo(InfoPos->Position());
    bubble.GetNode().SetParent(InfoPos.Get());
    bubble.SetLabel(text);
    bubble.SetTracking(ThePlayer().CameraTransform());
    // The delay starts the moment the bubble appears. Thanks carry no limit and stay.
    if (seconds) ShrinkAway(bubble.GetNode(), *seconds);
}

}  // namespace game
