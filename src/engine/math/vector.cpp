/*
 * Implements the engine's rotations, angles, stepping and random points on top of glm. Directions
 * pass through one guarded normalisation that yields zero for tiny vectors, and callers such as
 * LookRotation test for that zero. Angles go in and come out in degrees and are turned into
 * radians only around the trigonometry.
 */
#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

#include "base/format.h"
#include "base/random.h"

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

float WrapAngle(float angle) {
    // A rounding error just below zero must not read as nearly a whole turn.
    constexpr float Noise = 1e-4f;
    const float wrapped = glm::mod(angle, 360.f);
    return wrapped > 360 - Noise ? 0 : wrapped;
}

template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

template <class Vector>
Vector RandomInsideUnitBall() {
    Vector point;
    // Points outside the ball are thrown away, which keeps the spread even. The number of draws
    // from the shared generator therefore varies from call to call.
    do {
        for (int i = 0; i < Vector::length(); ++i) point[i] = base::Random().Range(-1.f, 1.f);
    } while (glm::dot(point, point) > 1);
    return point;
}

}  // namespace

Quat AngleAxis(float angle, Vec3 axis) {
    return glm::angleAxis(glm::radians(angle), Normalized(axis));
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, axis::Up) * AngleAxis(angles.x, axis::Right) *
           AngleAxis(angles.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // The pitch is negated because looking down lowers forward.y. It stays within a quarter turn
    // either way, so looking up by 30 degrees comes out as 330 after wrapping.
    Vec3 angles(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are one turn.
    if (level < 1e-3f) angles = {angles.x, std::atan2(-right.z, right.x), 0};
    angles = glm::degrees(angles);
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along the direction the cross product vanishes, so a world axis well away from
    // `forward` stands in.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? axis::Right : axis::Forward;
    const Vec3 top = glm::normalize(glm::cross(forward, right));
    return glm::quat_cast(glm::mat3(glm::cross(top, forward), top, forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // Equal rotations return here too, which avoids dividing by a zero angle.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments of atan2 scale with the lengths of the vectors, so neither needs to be
    // normalised.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 gives 20; from 10 to 350 gives 340, which becomes -20.
    const float turn = glm::mod(to - from, 360.f);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    return Direction(vector);
}
Vec2 Normalized(Vec2 vector) {
    return Direction(vector);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float MoveTowards(float from, float to, float maxDistance) {
    return std::abs(to - from) <= maxDistance ? to : from + glm::sign(to - from) * maxDistance;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the node's own axes, before rotation and
    // position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Vec2 RandomInsideUnitCircle() {
    return RandomInsideUnitBall<Vec2>();
}
Vec3 RandomInsideUnitSphere() {
    return RandomInsideUnitBall<Vec3>();
}

std::string VectorText(Vec3 vector) {
    return base::Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z);
}

}  // namespace engine
