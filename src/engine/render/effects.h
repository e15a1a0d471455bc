#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/random.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/render/listing.h"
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

private:
    Listing<LineRenderer> listing{this};
};

/// Soft round particles that fly along the node's forward axis, in world space and game time.
class ParticleEmitter final : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };

    float rate = 50;  ///< A second.
    bool emitting = true;
    bool playOnEnable = false;
    std::optional<float> duration;  ///< Stops by itself after so long.
    float lifetime = 1;
    float speed = 1;
    float spread = 15;  ///< Half the cone's angle.
    float gravity = 0;  ///< Downward, in metres a second squared.
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = colors::White;
    Color endColor = colors::White.WithAlpha(0);
    Ref<MeshRenderer> surface;  ///< When set, particles start on its first slot, not at the node.

    void Play();
    /// The living particles fly on.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Oldest first.
    std::span<const Particle> Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Emit(float seconds);
    void Fly(Particle& particle, float seconds) const;
    Vec3 PickOrigin();
    Vec3 PickDirection();

    std::vector<Particle> particles;
    base::RandomGenerator random{Listing<ParticleEmitter>::All().size()};
    bool playing = false;
    float playedSeconds = 0;
    float owedParticles = 0;
    Listing<ParticleEmitter> listing{this};
};

}  // namespace engine
