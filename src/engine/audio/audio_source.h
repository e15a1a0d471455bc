#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace audio {
class Voice;
}

struct AudioClip {
    int sampleRate = 44'100;
    std::vector<float> samples;  ///< Mono, -1..1.

    float Length() const { return static_cast<float>(samples.size()) / sampleRate; }
};

/// Plays one clip at a time, in real time and without a place in the world. With no sound device it behaves
/// the same, in silence. It holds still while the program is paused, and stops when it is disabled.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// Replaces what is playing.
    void Play(std::shared_ptr<const AudioClip> value);
    void Pause();
    /// Goes on after a pause; starts the clip over when it has ended or was stopped.
    void Resume();
    void Stop();
    bool IsPlaying() const;
    std::shared_ptr<const AudioClip> CurrentClip() const { return clip; }

    void SetLoop(bool value);
    void SetPitch(float value);
    void SetVolume(float value);

private:
    enum class State { Stopped, Playing, Paused };

    void OnPause(bool paused) override;
    void OnDisable() override;
    double Position() const;
    /// Brings `position` and `state` up to the present, before something that they depend on changes.
    void CatchUp();
    void UpdateVoice();

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<audio::Voice> voice;  ///< Only with a sound device.
    State state = State::Stopped;
    double position = 0;  ///< Seconds into the clip at the real time `positionTime`.
    double positionTime = 0;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool suspended = false;
};

}  // namespace engine
