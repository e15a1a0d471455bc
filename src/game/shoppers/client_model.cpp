/*
 * Starts clips by index and manages the pose in which an arm is held out. All clips go through
 * `PlayAnimation`, which initializes the model if needed and ends that pose first. The pose
 * freezes the animator after a delay and tilts the head, and both are undone together.
 */
#include "game/shoppers/client_model.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.1f;
constexpr float HeadTiltDelay = 0.3f;
constexpr float HeadTiltSeconds = 0.5f;
constexpr float ArmOutSeconds = 1;

}  // namespace

void ClientModel::Init(bool showShoppingBag) {
    // Since playing any clip calls `Init(false)`, a later request to show the bag has no effect.
    if (std::exchange(init, true)) return;
    anims = GetNode().GetInChildren<engine::Animator>();
    ShoppingBag->SetActive(showShoppingBag);
}

void ClientModel::Play(Pose pose) {
    PlayAnimation(static_cast<int>(pose), FadeSeconds);
}

bool ClientModel::PlayAnimation(int index, float fadeSeconds) {
    Init(false);
    if (index < 0 || index >= std::ssize(anims->clips)) return false;
    // Comes after the range check, so a bad index leaves the current pose alone.
    StopHoldingOut();
    anims->CrossFade(anims->clips[index]->name, fadeSeconds);
    return true;
}

void ClientModel::ScheduledPlayIdle(float seconds) {
    StartRoutine(PlayIdleAfter(seconds));
}

engine::Routine ClientModel::PlayIdleAfter(float seconds) {
    co_await engine::Seconds(seconds);
    PlayIdle();
}

void ClientModel::PlayGiveMoney() {
    Play(Pose::HoldOut);
    // Set after `Play`, which would otherwise clear it again through `StopHoldingOut`.
    holdingOut = true;
    if (head)
        engine::tween::LocalRotateEuler(*head, giveHeadModifier, HeadTiltSeconds).SetDelay(HeadTiltDelay);
    // Also cancels a pending switch to idle that would break the pose. It must run before the
    // freeze is started, or it would stop that too.
    StopAllRoutines();
    freezing = StartRoutine(FreezeWithArmOut());
}

engine::Routine ClientModel::FreezeWithArmOut() {
    co_await engine::Seconds(ArmOutSeconds);
    anims->Stop();
}

void ClientModel::Resume() {
    StopHoldingOut();
    anims->Play();
}

void ClientModel::StopHoldingOut() {
    if (!std::exchange(holdingOut, false)) return;
    freezing.Stop();
    if (!head) return;
    // The tilt may still be waiting or running, and would work against the turn back to zero.
    engine::tween::Kill(*head);
    engine::tween::LocalRotateEuler(*head, {}, HeadTiltSeconds);
}

}  // namespace game
