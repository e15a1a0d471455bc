#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Node;
class Object;
struct TweenState;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutBack, InElastic, OutElastic, InOutElastic };
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a change over time. The tween first advances in the next tween phase, reads its start value
/// when its delay ends, and dies with its target. One of zero length completes at its first step. On a handle
/// whose tween has ended every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, so also while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// Not called for a killed tween.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    void Kill() const;
    void Pause() const;
    void Resume() const;
    /// Goes back to the start value and plays again.
    void Restart() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

/// Tweens, pauses and callbacks on one time line. Its loops always restart.
class Sequence : public Tween {
public:
    explicit Sequence(Object& owner);

    /// The sequence takes the tween over; a member's delay, ease and callbacks count, its loops do not.
    Sequence& Append(const Tween& tween);
    /// Starts together with what was last appended.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

namespace tween {

/// `begin` runs when the tween starts and gives the function that applies the eased progress (0..1, beyond
/// for elastic eases and incremental loops).
Tween Custom(Object& target, float seconds, std::function<std::function<void(float)>()> begin);
Tween Value(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);
Tween Tint(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
           float seconds);

Tween Move(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
/// Rotations go the shortest way.
Tween Rotate(Node& node, Quat to, float seconds);
Tween LocalRotate(Node& node, Quat to, float seconds);
/// Each Euler angle goes its own shortest way.
Tween RotateEuler(Node& node, Vec3 to, float seconds);
Tween LocalRotateEuler(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
/// One arc of `height` above the straight line.
Tween Jump(Node& node, Vec3 to, float height, float seconds);
Tween LocalJump(Node& node, Vec3 to, float height, float seconds);
/// Swings the scale by `amount`, `vibrato` times a second and dying down; `elasticity` (0..1) is how far it
/// swings the other way. Ends at the start scale.
Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato = 10, float elasticity = 1);

/// Moves at even speed from where the node is through `waypoints`, on straight lines or, with `samplesPerLeg`
/// above 1, on a curve. `onWaypoint` gets 0 at the start and then the count of waypoints reached.
Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, int samplesPerLeg = 1,
           std::function<void(int)> onWaypoint = nullptr);

void Kill(const Object& target);
void Pause(const Object& target);
void Resume(const Object& target);
void Restart(const Object& target);
bool IsTweening(const Object& target);

/// The tween phase of a frame.
void Advance();

}  // namespace tween
}  // namespace engine
