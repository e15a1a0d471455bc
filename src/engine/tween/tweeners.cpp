/*
 * Builds each tween from a start value, read when the tween begins, and a curve that maps this
 * start and the progress to a new value. The functions for nodes pass a getter, a setter and a
 * curve to `Follow`, while `Value` and `Tint` go through `Property` with the caller's own
 * functions. Both wrap them in the `begin` closure that `Custom` takes. `Path` instead gives a
 * `PathWalk`, which samples the whole route at the start and then looks up positions by distance.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A tween only runs while its target lives, so these closures may hold the node by reference.
namespace engine::tween {
namespace {

float Blend(float from, float to, float t) {
    return glm::mix(from, to, t);
}
Vec3 Blend(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}
Quat Blend(Quat from, Quat to, float t) {
    // Ends on the target exactly, without rounding from the interpolation. Progress beyond 1 still
    // goes to `Slerp`.
    return t == 1 ? to : Slerp(from, to, t);
}
Color Blend(Color from, Color to, float t) {
    return t == 1 ? to : Mix(from, to, t);
}

/// Sets `curve(start value, progress)`.
template <class T, class Curve>
Tween Follow(Node& node, T (Node::*get)() const, void (Node::*set)(T), float seconds, Curve curve) {
    // The outer closure reads the start once, and the inner one computes every step from it, so
    // rounding does not add up from frame to frame.
    return Custom(node, seconds, [&node, get, set, curve] {
        return [&node, set, curve, from = (node.*get)()](float t) { (node.*set)(curve(from, t)); };
    });
}

template <class T>
auto Towards(T to) {
    return [to](T from, float t) { return Blend(from, to, t); };
}

auto TurnTowards(Vec3 to) {
    return [to](Vec3 from, float t) {
        // The end is the start plus the differences, so an angle can finish a whole turn away from
        // `to`.
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)) * t;
    };
}

auto ArcTowards(Vec3 to, float height) {
    return [to, height](Vec3 from, float t) {
        // The added height is 0 at both ends and `height` at half way; a quarter of the way gives
        // 0.75 of it.
        return Blend(from, to, t) + axis::Up * (4 * height * t * (1 - t));
    };
}

template <class T>
Tween Property(Object& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    // Everything is captured by value, since `begin` runs after this function has returned.
    return Custom(target, seconds,
                  [=] { return [set, to, from = get()](float t) { set(Blend(from, to, t)); }; });
}

/// A Catmull-Rom curve between `b` and `c`.
Vec3 CurvePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Gives `b` at 0 and `c` at 1, so the curve passes through the stops. `a` and `d` only shape
    // the bend.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

/// Moves a node along a sampled path by the share of its length.
class PathWalk {
public:
    // `stops` must not be empty. With one sample per leg only the stops themselves become points,
    // which makes straight lines.
    PathWalk(Node& node, const std::vector<Vec3>& stops, int samplesPerLeg,
             std::function<void(int)> onWaypoint)
        : node(node), samplesPerLeg(samplesPerLeg), onWaypoint(std::move(onWaypoint)), points{stops.front()} {
        const auto stop = [&](std::ptrdiff_t i) {
            // The first and last legs lack an outer neighbour, so the end stop is used twice.
            return stops[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(stops) - 1)];
        };
        for (int leg = 0; leg + 1 < std::ssize(stops); ++leg) {
            for (int sample = 1; sample <= samplesPerLeg; ++sample) {
                const float t = static_cast<float>(sample) / samplesPerLeg;
                const Vec3 point = CurvePoint(stop(leg - 1), stop(leg), stop(leg + 1), stop(leg + 2), t);
                distances.push_back(distances.back() + glm::distance(points.back(), point));
                points.push_back(point);
            }
        }
    }

    void operator()(float t) {
        // The clamp keeps elastic eases and incremental loops from running off the path.
        const float distance = Clamp01(t) * distances.back();
        // The last point at or before the distance. With distances 0, 2 and 5, a distance of 3
        // gives point 1, and the node stands a third of the way to point 2.
        const auto passed = std::ranges::upper_bound(distances, distance) - distances.begin() - 1;
        // At the full distance `passed` is already the last point, so `next` stays on it.
        const auto next = std::min(passed + 1, std::ssize(points) - 1);
        node.SetPosition(
            Blend(points[passed], points[next], InverseLerp(distances[passed], distances[next], distance)));

        const int reached = static_cast<int>(passed) / samplesPerLeg;
        // After a jump back, as in a restart or a yoyo, the waypoint now reached is reported anew.
        // A step over several waypoints reports each in order.
        if (reached < reported) reported = reached - 1;
        while (onWaypoint && reported < reached) onWaypoint(++reported);
    }

private:
    Node& node;
    int samplesPerLeg;
    std::function<void(int)> onWaypoint;
    std::vector<Vec3> points;
    // Runs parallel to `points`: entry i is the length of the path from the start to point i, so
    // it never decreases.
    std::vector<float> distances{0};
    int reported = -1;
};

}  // namespace

Tween Value(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Property(target, std::move(get), std::move(set), to, seconds);
}

Tween Tint(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
           float seconds) {
    return Property(target, std::move(get), std::move(set), to, seconds);
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Follow(node, &Node::Position, &Node::SetPosition, seconds, Towards(to));
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Follow(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, Towards(to));
}

Tween Rotate(Node& node, Quat to, float seconds) {
    return Follow(node, &Node::Rotation, &Node::SetRotation, seconds, Towards(to));
}

Tween LocalRotate(Node& node, Quat to, float seconds) {
    return Follow(node, &Node::LocalRotation, &Node::SetLocalRotation, seconds, Towards(to));
}

Tween RotateEuler(Node& node, Vec3 to, float seconds) {
    return Follow(node, &Node::EulerAngles, &Node::SetEulerAngles, seconds, TurnTowards(to));
}

Tween LocalRotateEuler(Node& node, Vec3 to, float seconds) {
    return Follow(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, seconds, TurnTowards(to));
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Follow(node, &Node::LocalScale, &Node::SetLocalScale, seconds, Towards(to));
}

Tween Jump(Node& node, Vec3 to, float height, float seconds) {
    // The default `OutQuad` would reach the top of the arc after about 29% of the time; linear
    // progress puts it at half.
    return Follow(node, &Node::Position, &Node::SetPosition, seconds, ArcTowards(to, height))
        .SetEase(Ease::Linear);
}

Tween LocalJump(Node& node, Vec3 to, float height, float seconds) {
    return Follow(node, &Node::LocalPosition, &Node::SetLocalPosition, seconds, ArcTowards(to, height))
        .SetEase(Ease::Linear);
}

Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato, float elasticity) {
    // Counts half waves, each to one side: 10 a second over 0.5 seconds gives 5. At least two make
    // the scale swing both ways.
    const float swings = std::max(2.f, std::floor(vibrato * seconds));
    const auto punch = [=](Vec3 from, float t) {
        // The factor `1 - t` fades the swing to 0 at the end. With 5 swings the first peak, at
        // 0.1, is 0.9 of `amount`.
        const float swing = std::sin(t * swings * Pi) * (1 - t);
        return from + amount * (swing < 0 ? swing * elasticity : swing);
    };
    return Follow(node, &Node::LocalScale, &Node::SetLocalScale, seconds, punch).SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec3> waypoints, float seconds, int samplesPerLeg,
           std::function<void(int)> onWaypoint) {
    return Custom(node, seconds, [&node, waypoints, samplesPerLeg, onWaypoint] {
        std::vector<Vec3> stops = waypoints;
        // Read when the tween begins, so moves made during a delay count. It also ensures that
        // `PathWalk` gets at least one stop.
        stops.insert(stops.begin(), node.Position());
        // Zero samples would make `PathWalk` divide by zero.
        return PathWalk(node, stops, std::max(samplesPerLeg, 1), onWaypoint);
    });
}

}  // namespace engine::tween
