#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;

/// A hose between two world points.
class LineRenderer final : public Component {
public:
    Vec3 from;
    Vec3 to;
    float width = 0.03f;
    float sag = 0;  ///< How far the middle hangs down.
    Color color = colors::Black;
};

/// Soft round particles that fly along the node's forward axis, in world space and game time.
class ParticleEmitter final : public Component {
public:
    float rate = 50;  ///< A second.
    bool emitting = true;
    bool playOnEnable = false;
    std::optional<float> duration;  ///< Stops by itself after so long.
    float lifetime = 1;
    float speed = 1;
    float spread = 15;  ///< Half the cone's angle.
    float gravity = 0;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = colors::White;
    Color endColor = colors::White.WithAlpha(0);
    Ref<MeshRenderer> surface;  ///< When set, particles start on it instead of at the node.

    void Play();
    /// The living particles fly on.
    void Stop();
    bool IsPlaying() const;
};

}  // namespace engine
