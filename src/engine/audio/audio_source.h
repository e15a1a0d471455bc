#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct AudioClip {
    int sampleRate = 44'100;
    std::vector<float> samples;  ///< Mono, -1..1.

    float Length() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// Plays one clip at a time, in real time and without a place in the world. With no sound device it behaves
/// the same, in silence.
class AudioSource final : public Component {
public:
    /// Replaces what is playing.
    void Play(std::shared_ptr<const AudioClip> clip);
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;
    std::shared_ptr<const AudioClip> CurrentClip() const;

    void SetLoop(bool loop);
    void SetPitch(float pitch);
    void SetVolume(float volume);
};

}  // namespace engine
