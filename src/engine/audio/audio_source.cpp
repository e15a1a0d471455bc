/*
 * Tracks playback as a state and a position at a known real time, from which the present position
 * is worked out on demand. Changes to the clip, loop, pitch or suspension first settle the
 * position under the old values, and then pass the result on to the voice, if there is one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/runtime.h"
#include "engine/audio/device.h"

// The state is kept by the clock and never read from the device, so the game runs alike with and without one.
namespace engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(std::shared_ptr<const AudioClip> value) {
    // Also sets `positionTime` to now, from which the new clip's position of 0 counts.
    CatchUp();
    clip = std::move(value);
    position = 0;
    state = clip && clip->Length() > 0 ? State::Playing : State::Stopped;
    if (!voice) voice = audio::Voice::Create();
    if (voice) voice->Load(clip);
    UpdateVoice();
}

void AudioSource::Pause() {
    CatchUp();
    if (state == State::Playing) state = State::Paused;
    UpdateVoice();
}

void AudioSource::Resume() {
    CatchUp();
    // CatchUp has by now turned a clip that ran out into a stopped one, so it too starts over.
    if (state == State::Stopped) return Play(clip);
    state = State::Playing;
    UpdateVoice();
}

void AudioSource::Stop() {
    state = State::Stopped;
    UpdateVoice();
}

bool AudioSource::IsPlaying() const {
    // Playing is only entered with a clip of some length, so `clip` is not null here.
    return state == State::Playing && (loop || Position() < clip->Length());
}

void AudioSource::SetLoop(bool value) {
    CatchUp();
    loop = value;
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    CatchUp();
    pitch = std::max(value, 0.f);
    UpdateVoice();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    UpdateVoice();
}

void AudioSource::OnPause(bool paused) {
    CatchUp();
    suspended = paused;
    UpdateVoice();
}

void AudioSource::OnDisable() {
    Stop();
}

double AudioSource::Position() const {
    if (state != State::Playing || suspended) return position;
    // At pitch 1.5, a position of 3 taken 2 seconds ago is now 6; in a loop of 5 seconds that is
    // 1.
    const double played = position + (base::RealClock().Seconds() - positionTime) * pitch;
    return loop ? std::fmod(played, clip->Length()) : played;
}

void AudioSource::CatchUp() {
    // The state comes first and the time last, as both lines before the last still reckon from the
    // old time.
    if (state == State::Playing && !IsPlaying()) state = State::Stopped;
    position = Position();
    positionTime = base::RealClock().Seconds();
}

void AudioSource::UpdateVoice() {
    if (!voice) return;
    voice->Configure(pitch, volume, loop);
    voice->SetRunning(state == State::Playing && !suspended);
}

}  // namespace engine
