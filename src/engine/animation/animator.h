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
    /// An empty list of keys leaves that part of the pose at rest.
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
    bool IsPlaying(std::string_view clip) const;
};

}  // namespace engine
