#pragma once

#include <map>

#include "game/singleton/singleton.h"
#include "game/sound/sound_bank.h"

namespace game {

/// Plays all of the game's audio through the banks under its node, one bank for each `ClipType`. A new clip
/// cuts the last one of its bank short.
class SoundEngine final : public Singleton<SoundEngine> {
public:
    static constexpr int NextClip = -1;

    void PlayUIClip(UIClipType clip) { PlayClip(ClipType::UI_EFFECT, static_cast<int>(clip)); }
    void PlayPlayerEffect(PlayerEffect effect) { PlayClip(ClipType::PLAYER, static_cast<int>(effect)); }
    void PlayGameEffect(GameplayEffect effect) { PlayClip(ClipType::GAMEPLAY, static_cast<int>(effect)); }
    void PlayWalkEffect();
    /// Plays nothing while effects are off, or for a missing bank or clip.
    void PlayClip(ClipType type, int index);
    void StopClip(ClipType type);
    engine::Ref<SoundBank> GetBank(ClipType type) const;

    /// Switching music on starts the default track from its beginning.
    void SetMusic(bool on);
    void SwitchMusic() { SetMusic(!playingMusic); }
    bool GetMusic() const { return playingMusic; }
    void PlayMusic(MusicType track);
    void StopMusic() { StopClip(ClipType::MUSIC); }
    void PauseMusic();
    void ResumeMusic();
    bool HasMusicPlaying() const;
    bool IsMusicStopped() const { return !HasMusicPlaying(); }

    /// A clip that is playing plays to its end.
    void SetSound(bool on) { playingSound = on; }
    bool GetSound() const { return playingSound; }

private:
    void OnCreate() override;

    std::map<ClipType, engine::Ref<SoundBank>> soundBanksDict;
    bool playingSound = true;
    bool playingMusic = true;
    int step = 0;
};

}  // namespace game
