/*
 * Plays clips either in a running order or by fixed index. `init` must fill the playing order
 * before `play()` can be heard; after the last clip it is called again, which reshuffles a random
 * bank.
 */
#include "game/sound/sound_bank.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/utility/utils.h"

namespace game {

void SoundBank::init() {
    clipsArr = clips;
    if (randomClips) Utils::ShuffleList(clipsArr);
    currentClipIndex = 0;
}

void SoundBank::play() {
    // Covers an empty bank and one that hasn't been initialised.
    if (currentClipIndex >= clipsArr.size()) return;
    Source().Play(clipsArr[currentClipIndex]);
    if (++currentClipIndex == clipsArr.size()) init();
}

void SoundBank::play(int index) {
    if (index < 0 || index >= std::ssize(clips)) return;
    currentClipIndex = index;
    // Reads `clips`, not the shuffled copy, because callers' indices refer to the bank's original
    // order.
    Source().Play(clips[index]);
}

bool SoundBank::isPlaying() const {
    return Source().IsPlaying();
}

void SoundBank::setPitch(float pitch) {
    Source().SetPitch(pitch);
}

void SoundBank::pause() {
    Source().Pause();
}

void SoundBank::resume() {
    Source().Resume();
}

void SoundBank::stop() {
    Source().Stop();
}

engine::AudioSource& SoundBank::Source() const {
    return *GetNode().Get<engine::AudioSource>();
}

}  // namespace game
