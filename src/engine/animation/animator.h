#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Keyed local poses of named nodes, shared by all who play it.
struct Clip {
    struct Key {
        float time;
        Vec3 value;
    };
    /// Keys rise in time and are joined by straight lines. An empty list leaves that part of the pose at
    /// rest.
    struct Track {
        std::string node;  ///< A descendant of the animator's node.
        std::vector<Key> position;
        std::vector<Key> eulerAngles;
    };

    std::string name;
    float length = 0;
    bool loops = false;  ///< Otherwise the last pose is held.
    std::vector<Track> tracks;
};

/// Plays clips on the nodes under its own, in game time. Nodes that no clip names are left to others.
/// Naming a clip that it does not have throws.
class Animator final : public Component {
public:
    std::vector<std::shared_ptr<const Clip>> clips;
    std::string defaultClip;  ///< Played when enabled, unless empty.

    void Play();
    void Play(std::string_view clip);
    /// Blends from the present pose; does nothing when the clip is already playing.
    void CrossFade(std::string_view clip, float seconds = 0.3f);
    /// The same, once the running clip has reached its end.
    void CrossFadeQueued(std::string_view clip, float seconds = 0.3f);
    /// Freezes the pose and drops what is queued.
    void Stop();
    /// False for a clip that does not loop once it has reached its end.
    bool IsPlaying(std::string_view clip) const;

    /// The frame loop's phase: moves every enabled animator on by this frame's game time.
    static void AdvanceAll();
    /// Those that the next frame moves on: the ones with a clip running. With a node, only those on it and
    /// under it.
    static std::size_t CountPlaying(const Node* under = nullptr);

private:
    /// A node that some clip has named.
    struct Joint {
        Ref<Node> node;
        Pose rest;
        Pose fadeStart;
        const Clip::Track* track = nullptr;  ///< Of the running clip.
    };
    struct Fade {
        std::shared_ptr<const Clip> clip;
        float seconds = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<const Clip> Named(std::string_view name) const;
    Joint& JointNamed(const std::string& name);
    void Begin(Fade fade);
    void Advance(float seconds);
    void ApplyPose();

    std::vector<Joint> joints;
    Fade current;  ///< Without a clip while stopped.
    std::vector<Fade> queue;
    float elapsed = 0;    ///< Since the running clip began.
    bool listed = false;  ///< Among those that the frame advances.
};

}  // namespace engine
