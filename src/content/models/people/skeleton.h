#pragma once

#include <array>

/// The joints that figures and their clips agree on. Lengths are in metres, and limbs hang along -y at rest.
namespace content::skeleton {

constexpr float ThighLength = 0.38f;
constexpr float ShinLength = 0.42f;  ///< Down to the sole.
constexpr float LegLength = ThighLength + ShinLength;
constexpr float HipSpread = 0.09f;

/// These are measured from the hips.
constexpr float ShoulderHeight = 0.47f;
constexpr float NeckHeight = 0.56f;
constexpr float ShoulderSpread = 0.205f;

constexpr float UpperArmLength = 0.25f;
constexpr float ForearmLength = 0.26f;  ///< To the middle of the hand.

constexpr const char* Hips = "Hips";
constexpr const char* Chest = "Chest";
constexpr const char* Neck = "Neck";

/// The joints of one half of the body.
struct Side {
    float sign;  ///< Of x.
    const char* shoulder;
    const char* elbow;
    const char* hip;
    const char* knee;
};

constexpr int Left = 0;
constexpr int Right = 1;
constexpr std::array<Side, 2> Sides{{{-1, "LeftShoulder", "LeftElbow", "LeftHip", "LeftKnee"},
                                     {1, "RightShoulder", "RightElbow", "RightHip", "RightKnee"}}};

}  // namespace content::skeleton
