#pragma once

#include <string>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Space is in metres with x right, y up and z forward. Angles are in degrees: positive yaw turns right,
// positive pitch looks down.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float Pi = 3.14159265358979f;

namespace axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace axis

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// `angles` is (pitch, yaw, roll); roll is applied first and yaw last.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// Turns the forward axis onto `direction`; no turn for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = axis::Up);
/// The shortest way round.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The signed turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// The part of the vector that lies level, without its height.
inline Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDistance);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}
/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// These draw from the shared generator.
Vec2 RandomInsideUnitCircle();
Vec3 RandomInsideUnitSphere();

/// "(1.00, 2.50, 0.00)".
std::string VectorText(Vec3 vector);

}  // namespace engine
