#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

// A small synthesiser. Times are in seconds and frequencies in hertz.
namespace content::sound {

constexpr int SampleRate = 32'000;

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

/// A sound in the making.
class Wave {
public:
    Wave() = default;
    explicit Wave(float seconds);

    /// Mixes `other` in from `start` on, and grows to hold it.
    Wave& Add(float start, const Wave& other, float gain = 1);
    /// The same for a loop: what runs over the end comes in at the beginning.
    Wave& AddWrapped(float start, const Wave& other, float gain = 1);

    /// Scales the wave so that its loudest moment has that root mean square, or less if it would clip.
    void Level(float loudness);
    /// Levels the wave and moves it into a clip.
    ClipPtr Finish(float loudness);

    std::vector<float> samples;
};

/// One sine of a struck sound, which falls to about a third in each `decay`.
struct Partial {
    float ratio;
    float gain;
    float decay;
};

/// "A4" is 440; a sharp is written "F#4".
float Pitch(std::string_view note);

Wave Struck(float frequency, std::initializer_list<Partial> partials, float attack = 0.002f);
/// A dying tone that slides in pitch: a thud, a pop or a chirp.
Wave Glide(float from, float to, float length);
/// A steady electronic tone; `edge` is the share of its overtones.
Wave Beep(float frequency, float length, float edge = 0.1f);
/// Noise in a band that slides in pitch. It swells for `attack` and dies away in the rest of `length`.
Wave Rustle(float from, float to, float length, float attack = 0.002f);

Wave Marimba(float frequency);
Wave Chime(float frequency);

}  // namespace content::sound
