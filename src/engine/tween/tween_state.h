#pragma once

#include "engine/scene/ref.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a `Tween` handle points at.
struct TweenState {
    /// A tween of a sequence, with its place on the time line.
    struct Member {
        float start;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };

    bool IsAlive() const { return !killed && target; }
    void Advance(float seconds);
    void Rewind();

    Ref<Object> target;
    float duration = 0;
    std::function<std::function<void(float)>()> begin;
    std::vector<Member> members;
    float lastAppendTime = 0;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;

private:
    /// Shows the state at `progress` (0..1) of the present cycle.
    void Seek(float progress);
    void SeekMembers(float time);
    void BeginCycle(int number);

    std::function<void(float)> apply;
    double elapsed = 0;
    int cycle = 0;
};

}  // namespace engine
