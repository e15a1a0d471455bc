/*
 * Computes the figures' movements as joint angles and bakes them into keyed clips. A posture
 * function maps the share of a clip that has passed, 0 to 1, to a Posture; Bake samples it at even
 * steps, and AddKeys turns each sample into keys on joint tracks, with HipPosition setting the
 * height of the body. Looped clips return to their first posture at share 1, so the seam does not
 * show.
 */
#include "content/models/people/clips.h"

#include <algorithm>
#include <cmath>

#include "base/runtime.h"
#include "content/models/people/skeleton.h"

// Each clip is a function from time to a posture, sampled into keys.
namespace content {
namespace {

using namespace skeleton;
using engine::Clip;
using engine::Vec3;

constexpr float KeysPerSecond = 30;
constexpr float WalkSwing = 27;

/// Angles in degrees: a limb's `raise` swings it forward, and joints bend the way they can.
struct Posture {
    struct Arm {
        float raise = 0;
        float bend = 10;
        float spread = 6;
        float inward = 0;
    };
    struct Leg {
        float raise = 0;
        float bend = 0;
    };

    std::array<Arm, 2> arms;
    std::array<Leg, 2> legs;
    Vec3 chest;
    Vec3 neck;
    float tilt = 0;  ///< Of the whole body, forward about the feet.
    Vec3 shift;      ///< From where the lower foot would be on the floor.
};

float Sin(float degrees) {
    return std::sin(glm::radians(degrees));
}

float Cos(float degrees) {
    return std::cos(glm::radians(degrees));
}

/// Eases from 0 to 1 between two times.
float Ramp(float time, float from, float to) {
    return glm::smoothstep(from, to, time);
}

void MoveArm(Posture::Arm& arm, const Posture::Arm& to, float share) {
    arm = {glm::mix(arm.raise, to.raise, share), glm::mix(arm.bend, to.bend, share),
           glm::mix(arm.spread, to.spread, share), glm::mix(arm.inward, to.inward, share)};
}

struct Gait {
    float legSwing, kneeLift, armSwing, elbowBend, lean, hop;
};

Posture Stride(float share, const Gait& gait) {
    Posture posture;
    for (int side : {Left, Right}) {
        // The legs are half a cycle apart. At phase 0 a walking leg is in mid-swing with its knee
        // bent by 4 + 52 * 0.94 * 0.94, about 50 degrees; at 90 it is fully forward and the knee
        // is down to 4.
        const float phase = 360 * share + 180 * side;
        // The knee folds while the leg swings forward, and the foot lands on a straight one.
        const float fold = std::max(0.f, Cos(phase + 20));
        posture.legs[side] = {gait.legSwing * Sin(phase) + gait.kneeLift * 0.25f * fold,
                              4 + gait.kneeLift * fold * fold};
        posture.arms[side] = {-gait.armSwing * Sin(phase), gait.elbowBend - 8 * Sin(phase), 7};
    }
    posture.chest = {gait.lean, -5 * Sin(360 * share), 0};
    posture.neck = -posture.chest * 0.8f;
    posture.shift.y = gait.hop * std::abs(Sin(360 * share));
    return posture;
}

Posture Walk(float share) {
    return Stride(share, {WalkSwing, 52, 20, 18, 3, 0.025f});
}

Posture Run(float share) {
    return Stride(share, {40, 95, 42, 85, 10, 0.16f});
}

Posture Idle(float share) {
    const float breath = Sin(720 * share), sway = Sin(360 * share);
    Posture posture;
    for (Posture::Arm& arm : posture.arms) arm = {1.5f * breath, 11 + 2 * breath, 7};
    posture.chest = {-0.8f * breath, 2 * sway, 0.8f * sway};
    // The cube holds the head near the front for longer: at half sway it has turned by about 1
    // degree out of 9.
    posture.neck = {breath, 9 * sway * sway * sway, -sway};
    return posture;
}

Posture Buy(float share) {
    // Over the clip's 2.4 seconds the reach is full from 0.86 to 1.15 and the stow from 1.87 to
    // 2.06, which keeps the times given beside clip::Buy. Both are back at 0 by the end.
    const float reach = Ramp(share, 0.05f, 0.36f) - Ramp(share, 0.48f, 0.7f);
    const float stow = Ramp(share, 0.5f, 0.78f) - Ramp(share, 0.86f, 1);
    Posture posture;
    MoveArm(posture.arms[Right], {84, 14, 0, 8}, reach);
    MoveArm(posture.arms[Right], {34, 32, 0, 58}, stow);
    MoveArm(posture.arms[Left], {22, 14, 2, 20}, stow);
    posture.chest = Vec3(9, -12, 0) * reach + Vec3(8, -16, 0) * stow;
    posture.neck = Vec3(0, 10, 0) * reach + Vec3(18, -12, 0) * stow;
    return posture;
}

Posture HoldOut(float share) {
    const float pocket = Ramp(share, 0, 0.25f), offer = Ramp(share, 0.3f, 0.9f);
    Posture posture;
    MoveArm(posture.arms[Right], {-28, 70, 12}, pocket);
    // Nothing ramps back, so the arm is still out when the clip ends. Raise and bend of 66 and 30,
    // less the chest's 5, pitch the forearm up by 91 degrees, near the right angle that the hand
    // anchors undo.
    MoveArm(posture.arms[Right], {66, 30, 0, 16}, offer);
    posture.chest = Vec3(5, -8, 0) * offer;
    posture.neck = Vec3(8, 8, 0) * offer;
    return posture;
}

Posture PushUps(float share) {
    constexpr float ToeHeight = 0.12f;
    const float incline = 13 + 5 * Cos(360 * share);
    const float shoulders = ToeHeight + (LegLength + ShoulderHeight) * Sin(incline);
    // The arm counts as two equal halves that span the height from the shoulders to hands at 0.04,
    // so both lean by the same angle and the elbow bends by twice that. With the shoulders at 0.51
    // the lean is about 22 degrees, and at 0.30 about 60. The min keeps acos within its domain.
    const float fold =
        glm::degrees(std::acos(std::min(1.f, (shoulders - 0.04f) / (UpperArmLength + ForearmLength))));
    Posture posture{.neck = {-25, 0, 0}, .tilt = 90 - incline, .shift = {0, ToeHeight, -LegLength}};
    for (Posture::Arm& arm : posture.arms) arm = {posture.tilt - fold, 2 * fold};
    return posture;
}

Posture Curls(float share) {
    Posture posture{.neck = {10, 12, 0}};
    posture.arms[Right] = {10, 70 - 55 * Cos(360 * share), 8};
    return posture;
}

Posture Work(float share) {
    const float busy = Ramp(share, 0, 0.25f) - Ramp(share, 0.75f, 1), stroke = Sin(720 * share);
    Posture posture{.chest = Vec3(9, 5 * stroke, 0) * busy, .neck = Vec3(10, 0, 0) * busy};
    MoveArm(posture.arms[Right], {52, 38, 4, 10 - 22 * stroke}, busy);
    MoveArm(posture.arms[Left], {30, 58, 4, 18}, busy);
    return posture;
}

Vec3 HipPosition(const Posture& posture) {
    // The leg that reaches further down carries the body. At a walk's full swing that is 0.38 *
    // cos 27 + 0.42 * cos 23, about 0.725, so before the hop the hips sink some 7 cm from 0.8.
    float reach = 0;
    for (const Posture::Leg& leg : posture.legs)
        reach = std::max(reach, ThighLength * Cos(leg.raise) + ShinLength * Cos(leg.raise - leg.bend));
    return posture.shift + reach * Vec3(0, Cos(posture.tilt), Sin(posture.tilt));
}

void AddKeys(Clip& clip, float time, const Posture& posture) {
    // Tracks are found by their place in the calls, not by name. Each call must therefore turn the
    // joints in the same order, and the hips must come first for front() to be their track.
    std::size_t index = 0;
    const auto turn = [&](const char* joint, Vec3 angles) {
        if (index == clip.tracks.size()) clip.tracks.push_back({joint});
        clip.tracks[index++].eulerAngles.push_back({time, angles});
    };
    turn(Hips, {posture.tilt, 0, 0});
    clip.tracks.front().position.push_back({time, HipPosition(posture)});
    turn(Chest, posture.chest);
    turn(Neck, posture.neck);
    for (int i : {Left, Right}) {
        const Side& side = Sides[i];
        const Posture::Arm& arm = posture.arms[i];
        // The sign mirrors inward and spread, so the same numbers suit both arms. A negative turn
        // about x swings a limb forward.
        turn(side.shoulder, {-arm.raise, -side.sign * arm.inward, side.sign * arm.spread});
        turn(side.elbow, {-arm.bend, 0, 0});
        turn(side.hip, {-posture.legs[i].raise, 0, 0});
        turn(side.knee, {posture.legs[i].bend, 0, 0});
    }
}

enum class Playing { Once, Looped };

/// `postureAt` takes the share of the clip that has passed.
std::shared_ptr<const Clip> Bake(const char* name, float length, Playing playing,
                                 Posture (*postureAt)(float)) {
    Clip clip{name, length, playing == Playing::Looped};
    // Rounded up, and both ends get a key: the 1 second of HoldOut has 30 steps and 31 keys. The
    // length must be above 0, or the share becomes 0 / 0.
    const int steps = static_cast<int>(std::ceil(length * KeysPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        AddKeys(clip, share * length, postureAt(share));
    }
    return std::make_shared<const Clip>(std::move(clip));
}

// walkCycle must stay above clips, which uses it, since members are initialised in the order of
// declaration. One cycle covers 4 * 0.8 * sin 27, about 1.45 m, and so takes 0.855 seconds at 1.7.
struct ClipLibrary {
    /// Two steps, each from one leg's full swing to the other's.
    float walkCycle = 4 * LegLength * Sin(WalkSwing) / WalkSpeed;
    std::vector<std::shared_ptr<const Clip>> clips{Bake(clip::Walk, walkCycle, Playing::Looped, Walk),
                                                   Bake(clip::Idle, 6, Playing::Looped, Idle),
                                                   Bake(clip::Buy, 2.4f, Playing::Once, Buy),
                                                   Bake(clip::HoldOut, 1, Playing::Once, HoldOut),
                                                   Bake(clip::Run, 0.66f, Playing::Looped, Run),
                                                   Bake(clip::PushUps, 1.5f, Playing::Looped, PushUps),
                                                   Bake(clip::Curls, 1.6f, Playing::Looped, Curls),
                                                   Bake(clip::Work, 1.2f, Playing::Once, Work)};
};

}  // namespace

const std::vector<std::shared_ptr<const Clip>>& PersonClips() {
    return base::Static<ClipLibrary>().clips;
}

}  // namespace content
