/*
 * Moves named nodes through keyed poses, blending from the pose they had when a clip began.
 * Starting a clip binds its tracks to joints, which remember each node's rest pose, and enters the
 * animator in a shared list. The frame's advance walks that list, poses the joints, goes on to the
 * next queued clip when one ends, and then drops the entries that have stopped.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/runtime.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Only those with a clip running, so that an animator that plays nothing costs a frame nothing.
struct Animators {
    std::vector<Ref<Animator>> playing;
};

// Gives the first value before the first key and the last one after the last key. Between keys at
// 0 and 2 seconds with values 0 and 10, a time of 0.5 gives 2.5. The list must not be empty, which
// ApplyPose checks. Where two keys share a time the later one counts, so the two that are mixed
// differ in time.
Vec3 Sample(const std::vector<Clip::Key>& keys, float time) {
    const auto after = std::partition_point(keys.begin(), keys.end(),
                                            [&](const Clip::Key& key) { return key.time <= time; });
    if (after == keys.begin()) return after->value;
    const Clip::Key& before = after[-1];
    if (after == keys.end()) return before.value;
    return glm::mix(before.value, after->value, InverseLerp(before.time, after->time, time));
}

}  // namespace

void Animator::Play() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::Play(std::string_view clip) {
    // An unknown name throws here, before the running clip or the queue is touched.
    Begin({Named(clip), 0});
    queue.clear();
}

void Animator::CrossFade(std::string_view clip, float seconds) {
    if (!IsPlaying(clip)) Begin({Named(clip), seconds});
    // The queue goes even when the clip is already playing, so what was to follow it no longer
    // does.
    queue.clear();
}

void Animator::CrossFadeQueued(std::string_view clip, float seconds) {
    // Behind a looping clip, the queued one begins when the present round ends.
    if (current.clip) {
        queue.push_back({Named(clip), seconds});
    } else {
        Begin({Named(clip), seconds});
    }
}

void Animator::Stop() {
    current = {};
    queue.clear();
}

bool Animator::IsPlaying(std::string_view clip) const {
    return Named(clip) == current.clip;
}

void Animator::AdvanceAll() {
    auto& playing = base::Static<Animators>().playing;
    const float seconds = Time().delta;
    // By index, as an animator may begin another clip as it advances.
    for (std::size_t i = 0; i < playing.size(); ++i) {
        Animator* animator = playing[i].Get();
        if (animator && seconds > 0 && animator->IsActiveAndEnabled()) animator->Advance(seconds);
    }
    // Entries leave the list only here, after the walk. One that is stopped and played again
    // before this keeps its entry, and `listed` stops Begin from adding a second.
    std::erase_if(playing, [](const Ref<Animator>& animator) {
        if (!animator) return true;
        if (animator->current.clip) return false;
        animator->listed = false;
        return true;
    });
}

std::size_t Animator::CountPlaying(const Node* under) {
    return static_cast<std::size_t>(
        std::ranges::count_if(base::Static<Animators>().playing, [&](const Ref<Animator>& animator) {
            return animator && animator->current.clip && (!under || animator->GetNode().IsUnder(*under));
        }));
}

void Animator::OnEnable() {
    // A clip chosen while the node was still hidden goes before the default.
    if (!current.clip) Play();
}

void Animator::OnDisable() {
    // With no clip left, the next enabling starts the default clip afresh.
    Stop();
}

std::shared_ptr<const Clip> Animator::Named(std::string_view name) const {
    const auto clip =
        std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c->name == name; });
    if (clip != clips.end()) return *clip;
    throw base::KeyNotFoundException(base::Format("{0} has no clip {1}.", GetNode().Name(), name));
}

Animator::Joint& Animator::JointNamed(const std::string& name) {
    for (Joint& joint : joints) {
        if (joint.node && joint.node->Name() == name) return joint;
    }
    // The pose that the node has when first named becomes its rest pose, for good. The reference
    // returned holds only until the next joint is added, so it is used at once.
    const Ref<Node> found = GetNode().Find(name);
    if (!found)
        throw base::KeyNotFoundException(base::Format("{0} has no node {1}.", GetNode().Name(), name));
    return joints.emplace_back(Joint{found, {found->LocalPosition(), found->LocalRotation()}});
}

void Animator::Begin(Fade fade) {
    // Joints that the new clip does not name keep no track, and so blend back to rest. The tracks
    // point into the clip, which `current` keeps alive.
    for (Joint& joint : joints) joint.track = nullptr;
    for (const Clip::Track& track : fade.clip->tracks) JointNamed(track.node).track = &track;
    for (Joint& joint : joints) {
        // Taken from the nodes as they stand, so a fade that cuts into another one starts without
        // a jump.
        if (joint.node) joint.fadeStart = {joint.node->LocalPosition(), joint.node->LocalRotation()};
    }
    current = std::move(fade);
    elapsed = 0;
    if (!std::exchange(listed, true)) base::Static<Animators>().playing.emplace_back(this);
    // Without a fade the first pose shows at once; with one the weight is still 0 and the nodes
    // stay put.
    ApplyPose();
}

void Animator::Advance(float seconds) {
    if (!current.clip) return;
    const Clip& clip = *current.clip;
    const float before = std::exchange(elapsed, elapsed + seconds);
    // Posed before the end is dealt with, so that a clip that stops here leaves its last pose
    // behind.
    ApplyPose();

    const bool repeats = clip.loops && clip.length > 0;
    // A loop of 2 seconds that goes from 3.9 to 4.1 passes from round 1 to round 2 and so is at an
    // end. A clip of 0.1 seconds with a fade of 0.3 ends only at 0.3, when the blend is complete.
    const bool atEnd = repeats ? std::floor(elapsed / clip.length) > std::floor(before / clip.length)
                               : elapsed >= std::max(clip.length, current.seconds);
    if (!atEnd) return;
    if (!queue.empty()) {
        // Taken off the queue first, so that a clip that fails to begin is not tried again.
        Fade next = std::move(queue.front());
        queue.erase(queue.begin());
        base::Guarded([&] { Begin(std::move(next)); });
    } else if (!clip.loops) {
        current = {};
    }
}

void Animator::ApplyPose() {
    const Clip& clip = *current.clip;
    const float time = clip.loops && clip.length > 0 ? std::fmod(elapsed, clip.length) : elapsed;
    // With a fade of 0.3 seconds, 0.075 seconds in gives a weight of 0.25. A fade of 0 goes
    // straight to 1 and is never divided by.
    const float weight = elapsed < current.seconds ? elapsed / current.seconds : 1;
    for (const Joint& joint : joints) {
        if (!joint.node) continue;
        Pose pose = joint.rest;
        if (joint.track && !joint.track->position.empty())
            pose.position = Sample(joint.track->position, time);
        if (joint.track && !joint.track->eulerAngles.empty())
            pose.rotation = FromEuler(Sample(joint.track->eulerAngles, time));
        if (weight < 1) {
            pose = {glm::mix(joint.fadeStart.position, pose.position, weight),
                    Slerp(joint.fadeStart.rotation, pose.rotation, weight)};
        }
        if (pose.position != joint.node->LocalPosition()) joint.node->SetLocalPosition(pose.position);
        if (pose.rotation != joint.node->LocalRotation()) joint.node->SetLocalRotation(pose.rotation);
    }
}

}  // namespace engine
