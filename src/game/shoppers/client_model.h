#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// A shopper's animated body. Its animator lists the clips as walk, idle, buy, hold out, run, push-ups.
class ClientModel final : public engine::Component {
public:
    engine::Ref<engine::Node> head;  ///< May be empty.
    engine::Vec3 giveHeadModifier{-20, 0, 10};
    engine::Ref<engine::Node> ShoppingBag;

    /// Only the first call counts, so whoever animates the model first decides on the bag.
    void Init(bool showShoppingBag);

    void PlayWalk() { Play(Pose::Walk); }
    void PlayIdle() { Play(Pose::Idle); }
    void PlayBuy() { Play(Pose::Buy); }
    void PlayGetGymBand() { Play(Pose::HoldOut); }
    void PlayRun() { Play(Pose::Run); }
    void PlayPushUps() { Play(Pose::PushUps); }
    /// False when there is no clip at `index`.
    bool PlayAnimation(int index, float fadeSeconds);
    void ScheduledPlayIdle(float seconds);

    /// Holds the arm out until `Resume` or the next clip.
    void PlayGiveMoney();
    void Resume();

private:
    enum class Pose { Walk, Idle, Buy, HoldOut, Run, PushUps };

    void OnStart() override { Init(false); }
    void Play(Pose pose);
    void StopHoldingOut();
    engine::Routine FreezeWithArmOut();
    engine::Routine PlayIdleAfter(float seconds);

    engine::Ref<engine::Animator> anims;
    engine::RoutineHandle freezing;
    bool init = false;
    bool holdingOut = false;
};

}  // namespace game
