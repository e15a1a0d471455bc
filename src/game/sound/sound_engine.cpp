/*
 * Routes requests for sound to the bank of the matching `ClipType`. The banks are collected once
 * at creation, and a type without a bank is silently ignored. Effects and music have separate
 * switches: `PlayClip` obeys one, `PlayMusic` and `ResumeMusic` the other.
 */
#include "game/sound/sound_engine.h"

namespace game {

void SoundEngine::OnCreate() {
    Singleton::OnCreate();
    for (const auto& bank : GetNode().GetAllInChildren<SoundBank>()) {
        bank->init();
        // `emplace` keeps the first bank found for a type; a later one with the same type is
        // ignored.
        soundBanksDict.emplace(bank->type, bank);
    }
}

engine::Ref<SoundBank> SoundEngine::GetBank(ClipType type) const {
    const auto found = soundBanksDict.find(type);
    return found == soundBanksDict.end() ? nullptr : found->second;
}

void SoundEngine::PlayClip(ClipType type, int index) {
    const auto bank = GetBank(type);
    if (!playingSound || !bank) return;
    if (index == NextClip) {
        bank->play();
    } else {
        bank->play(index);
    }
}

void SoundEngine::StopClip(ClipType type) {
    if (const auto bank = GetBank(type)) bank->stop();
}

void SoundEngine::PlayWalkEffect() {
    PlayClip(ClipType::WALK, step);
    // Alternates between clips 0 and 1, and moves on even when nothing was played.
    step = 1 - step;
}

void SoundEngine::SetMusic(bool on) {
    // Set before `PlayMusic`, which refuses to play while the flag is false.
    playingMusic = on;
    if (on) {
        PlayMusic(MusicType::DEFAULT);
    } else {
        StopMusic();
    }
}

void SoundEngine::PlayMusic(MusicType track) {
    const auto bank = GetBank(ClipType::MUSIC);
    if (!playingMusic || !bank) return;
    // Undoes any pitch set on the bank earlier.
    bank->setPitch(1);
    bank->play(static_cast<int>(track));
}

void SoundEngine::PauseMusic() {
    if (const auto bank = GetBank(ClipType::MUSIC)) bank->pause();
}

void SoundEngine::ResumeMusic() {
    const auto bank = GetBank(ClipType::MUSIC);
    if (playingMusic && bank) bank->resume();
}

bool SoundEngine::HasMusicPlaying() const {
    const auto bank = GetBank(ClipType::MUSIC);
    return bank && bank->isPlaying();
}

}  // namespace game
