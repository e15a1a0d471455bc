/*
 * Declares a sound service as abstract interfaces, with no code of its own. A caller starts a
 * sound by key through IAudioService, gets an ICoreAudioSource back and steers that one sound
 * through it, while muting and volume act on a tag. The service derives virtually from
 * IAsyncCoreService, so a class that reaches that base by several virtual paths has one copy of
 * it.
 */
#pragma once

#include <span>
#include <string>

#include "engine/scene/ref.h"
#include "framework/foundation/service/core_service.h"

namespace engine {
class Node;
}

// The framework's optional sound service. No implementation ships with the game, which has its own.
namespace Quorvel::Audio {

/// One playable sound. Times are in seconds.
class ICoreAudioSource {
public:
    virtual ~ICoreAudioSource() = default;

    // Neither event says which source raised it, so a listener shared by several sources must keep
    // track itself.
    base::Event<> SoundPlaybackStopped;
    base::Event<> ClipLoaded;

    virtual std::string Key() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual float Volume() const = 0;
    virtual float Time() const = 0;
    virtual float SpatialBlend() const = 0;
    virtual bool Spatialize() const = 0;
    virtual float Pitch() const = 0;
    virtual bool Loop() const = 0;
    virtual bool Mute() const = 0;
    virtual bool IgnoreListenerPause() const = 0;
    virtual std::string Tag() const = 0;
    virtual engine::Ref<engine::Node> SceneNode() const = 0;
    virtual std::string Clip() const = 0;
    virtual int timeSamples() const = 0;

    virtual void Play() = 0;
    virtual void FadeIn(float duration) = 0;
    virtual void FadeOut(float duration) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void SetAudioMixerGroup(const std::string& group) = 0;
    virtual void ResetAudioMixerGroup() = 0;
    // The caller owns the buffer, and the size of the span sets how many samples there is room
    // for.
    virtual void GetSpectrumData(std::span<float> samples) const = 0;
};

/// A sound that the framework itself plays.
class IPredefinedSound {
public:
    virtual ~IPredefinedSound() = default;

    virtual void Play() = 0;
};

/// All such sounds.
class IPredefinedSounds {
public:
    virtual ~IPredefinedSounds() = default;

    virtual IPredefinedSound& ButtonClick() = 0;
};

/// Plays sounds by key, and sets their volume by tag.
class IAudioService : public virtual IAsyncCoreService {
public:
    // Carries a string and a bool, like the arguments of SetMute.
    base::Event<const std::string&, bool> MutedAudioWithTag;
    base::Event<const std::string&, bool> MutedAudioType;
    base::Event<bool> MutedAllAudio;

    // A pointer, so the type allows null; PredefinedSounds returns a reference and does not.
    virtual ICoreAudioSource* Play(const std::string& key) = 0;
    virtual ICoreAudioSource* FadeIn(const std::string& key, float duration) = 0;
    virtual ICoreAudioSource* GetAudioSource(const std::string& key) = 0;
    virtual IPredefinedSounds& PredefinedSounds() = 0;
    // Takes a reference, so a pointer from Play must be tested before it is passed.
    virtual void DeleteCoreAudioSource(ICoreAudioSource& source) = 0;
    virtual void SetMute(const std::string& tag, bool mute) = 0;
    virtual void SetTemporaryMute(const std::string& tag, bool mute) = 0;
    virtual bool IsMuted(const std::string& tag) const = 0;
    virtual void SetVolume(const std::string& tag, float volume) = 0;
    virtual float GetVolume(const std::string& tag) const = 0;
    virtual void LoadAssetBundleSounds(const std::string& bundle) = 0;
    // LoadAssetBundleSounds has no callback; here the caller learns of the end through the one it
    // passes.
    virtual void LoadAssetBundleSoundsAsync(const std::string& bundle, Callback loaded) = 0;
    virtual void UnloadAssetBundleSounds(const std::string& bundle) = 0;
    virtual void SetGlobalAudioMixerGroup(const std::string& group) = 0;
    virtual void ResetOutputAudioMixerGroup() = 0;
};

using IAudioModule = IAudioService;

}  // namespace Quorvel::Audio
