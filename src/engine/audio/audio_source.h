#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

namespace audio {
class Voice;
}

struct AudioClip {
    /// How to make the samples of a long clip, which is put off until a sound device first plays it.
    struct Recipe {
        float length;
        std::function<std::vector<float>()> make;
    };

    int sampleRate = 44'100;
    std::vector<float> samples;    ///< Mono, -1..1.
    std::optional<Recipe> recipe;  ///< In place of `samples`.

    float Length() const { return recipe ? recipe->length : static_cast<float>(samples.size()) / sampleRate; }
    std::vector<float> Render() const { return recipe ? recipe->make() : samples; }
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
