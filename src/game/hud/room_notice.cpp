/*
 * Waits until the game is initialised, asks the environment about the boxes without room, and if
 * there are any, words a message and shows the card for a fixed time.
 */
#include "game/hud/room_notice.h"

#include "engine/canvas/localized_label.h"
#include "engine/scene/node.h"
#include "game/environment/environment.h"
#include "game/manager/game_manager.h"

namespace game {
namespace {

/// Long enough to read it once the loading cover has gone.
constexpr double ShownSeconds = 12;

}  // namespace

void RoomNotice::OnCreate() {
    GameManager::PostInitialized().Subscribe(this, &RoomNotice::Tell);
}

void RoomNotice::Tell() {
    const auto environment = Environment::Instance();
    if (!environment) return;
    const BoxesWithoutRoom& boxes = environment->GetBoxesWithoutRoom();
    if (boxes.Count() == 0) return;
    engine::LocalizedString text{"HUD_BOXES_WITHOUT_ROOM", {boxes.stored}};
    // With 5 stored and 2 thrown, this text gets both numbers. With none thrown, the text above
    // gets the 5 alone.
    if (boxes.thrown > 0) text = {"HUD_BOXES_WITHOUT_ROOM_EMPTY", {boxes.stored, boxes.thrown}};
    message->SetText(std::move(text));
    StartRoutine(ShowAWhile());
}

engine::Routine RoomNotice::ShowAWhile() {
    card->SetActive(true);
    co_await engine::Seconds(ShownSeconds);
    card->SetActive(false);
}

}  // namespace game
