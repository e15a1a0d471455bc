#include "content/sounds/wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "base/random.h"

namespace content::sound {
namespace {

constexpr float RadiansPerHertz = 2 * std::numbers::pi_v<float> / SampleRate;
/// After this many of its decay times a partial is at half a percent.
constexpr float AudibleDecays = 5.3f;
/// Short enough not to be heard as a fade, long enough not to be heard as a click.
constexpr float ShortFade = 0.004f;
/// About as long as the ear takes to judge loudness.
constexpr float LoudnessWindow = 0.05f;
constexpr float HighestPeak = 0.7f;

std::size_t CountOf(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

void Mix(float* into, const float* from, std::size_t count, float gain) {
    for (std::size_t i = 0; i < count; ++i) into[i] += from[i] * gain;
}

Wave WithSoftEnds(Wave wave, float attack, float release = ShortFade) {
    const auto fade = [&](auto sample, float seconds) {
        const std::size_t count = std::min(CountOf(seconds), wave.samples.size());
        for (std::size_t i = 0; i < count; ++i)
            *sample++ *= static_cast<float>(i) / static_cast<float>(count);
    };
    fade(wave.samples.begin(), attack);
    fade(wave.samples.rbegin(), release);
    return wave;
}

/// Calls `sampleAt` in order, with the share of the length that has passed.
template <class Function>
Wave Generate(float length, Function sampleAt) {
    Wave wave(length);
    const auto count = static_cast<float>(wave.samples.size());
    for (std::size_t i = 0; i < wave.samples.size(); ++i)
        wave.samples[i] = sampleAt(static_cast<float>(i) / count);
    return wave;
}

/// Works out one block of the dying sine and turns that on for each further block. A sine and an exponential
/// for every sample of the music would be felt at the start.
void AddPartial(Wave& wave, float frequency, const Partial& partial) {
    constexpr std::size_t Block = 64;
    const float angle = frequency * partial.ratio * RadiansPerHertz;
    if (angle >= std::numbers::pi_v<float>) return;
    const std::complex<float> step = std::polar(std::exp(-1 / (partial.decay * SampleRate)), angle);
    std::array<float, Block> cosines, sines;
    std::complex<float> blockStep = 1;
    for (std::size_t i = 0; i < Block; ++i, blockStep *= step) {
        cosines[i] = blockStep.real();
        sines[i] = blockStep.imag();
    }

    const std::size_t count = CountOf(partial.decay * AudibleDecays);
    if (wave.samples.size() < count) wave.samples.resize(count);
    std::complex<float> phase = partial.gain;
    for (std::size_t start = 0; start < count; start += Block, phase *= blockStep) {
        Mix(&wave.samples[start], sines.data(), std::min(Block, count - start), phase.real());
        Mix(&wave.samples[start], cosines.data(), std::min(Block, count - start), phase.imag());
    }
}

}  // namespace

Wave::Wave(float seconds) : samples(CountOf(seconds)) {}

Wave& Wave::Add(float start, const Wave& other, float gain) {
    samples.resize(std::max(samples.size(), CountOf(start) + other.samples.size()));
    return AddWrapped(start, other, gain);
}

Wave& Wave::AddWrapped(float start, const Wave& other, float gain) {
    for (std::size_t done = 0; done < other.samples.size();) {
        const std::size_t at = (CountOf(start) + done) % samples.size();
        const std::size_t count = std::min(other.samples.size() - done, samples.size() - at);
        Mix(&samples[at], &other.samples[done], count, gain);
        done += count;
    }
    return *this;
}

void Wave::Level(float loudness) {
    const std::size_t window = CountOf(LoudnessWindow);
    float loudest = 0, peak = 0;
    for (std::size_t start = 0; start < samples.size(); start += window) {
        float energy = 0;
        for (std::size_t i = start; i < std::min(start + window, samples.size()); ++i) {
            energy += samples[i] * samples[i];
            peak = std::max(peak, std::abs(samples[i]));
        }
        loudest = std::max(loudest, std::sqrt(energy / static_cast<float>(window)));
    }
    const float gain = std::min(loudness / loudest, HighestPeak / peak);
    for (float& sample : samples) sample *= gain;
}

ClipPtr Wave::Finish(float loudness) {
    Level(loudness);
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{SampleRate, std::move(samples)});
}

float Pitch(std::string_view note) {
    constexpr std::string_view Scale = "C D EF G A B";
    const int semitone = static_cast<int>(Scale.find(note.front())) + (note[1] == '#');
    const int aboveA4 = 12 * (note.back() - '4') + semitone - static_cast<int>(Scale.find('A'));
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

Wave Struck(float frequency, std::initializer_list<Partial> partials, float attack) {
    Wave wave;
    for (const Partial& partial : partials) AddPartial(wave, frequency, partial);
    return WithSoftEnds(std::move(wave), attack);
}

Wave Glide(float from, float to, float length) {
    float phase = 0;
    const auto sampleAt = [&](float share) {
        phase += from * std::pow(to / from, share) * RadiansPerHertz;
        return std::sin(phase) * std::exp(-AudibleDecays * share);
    };
    return WithSoftEnds(Generate(length, sampleAt), ShortFade / 2);
}

Wave Beep(float frequency, float length, float edge) {
    const auto sampleAt = [&](float share) {
        const float phase = share * length * SampleRate * frequency * RadiansPerHertz;
        return std::sin(phase) + edge * (std::sin(2 * phase) / 2 + std::sin(3 * phase));
    };
    return WithSoftEnds(Generate(length, sampleAt), ShortFade, length / 3);
}

Wave Rustle(float from, float to, float length, float attack) {
    constexpr float Damping = 0.8f;
    // Seeded by the recipe, so that a sound is the same in every run and no two are alike.
    base::RandomGenerator random(static_cast<std::uint64_t>(from * to + length * SampleRate));
    float low = 0, band = 0;
    const auto sampleAt = [&](float share) {
        const float tuning = 2 * std::sin(std::lerp(from, to, share) * RadiansPerHertz / 2);
        low += tuning * band;
        band += tuning * (random.Range(-1.f, 1.f) - low - Damping * band);
        const float fading = std::max(0.f, share * length - attack) / (length - attack);
        // A low band is narrow, and would be quiet without the division.
        return band / std::sqrt(tuning) * std::exp(-AudibleDecays * fading);
    };
    return WithSoftEnds(Generate(length, sampleAt), attack);
}

Wave Marimba(float frequency) {
    return Struck(frequency, {{1, 1, 0.16f}, {4, 0.22f, 0.035f}, {9.2f, 0.05f, 0.012f}});
}

Wave Chime(float frequency) {
    return Struck(frequency, {{1, 1, 0.2f}, {2, 0.25f, 0.12f}, {3.01f, 0.1f, 0.06f}});
}

}  // namespace content::sound
