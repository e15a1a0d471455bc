#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum class ClipType { MUSIC, WALK, PLAYER, GAMEPLAY, UI_EFFECT };

// Each value is the index of its clip in the bank.
enum class MusicType { DEFAULT, LEVEL1 };
enum class PlayerEffect {
    OPEN,
    THROW,
    PUT_ON_SHELF,
    DROP,
    SCAN,
    CASHIER_DRAWER,
    PAYMENT_OK,
    PAYMENT_WRONG,
    BILL,
    COIN,
    PICK_UP,
    TERMINAL_START
};
enum class GameplayEffect { PUT_ON_CHECKOUT, TUTORIAL_DONE };
enum class UIClipType { TERMINAL_CLICK, CLICK, SHOW_SHOP, NOTIFICATION, COMPLETED, WRONG };

/// The clips of one kind of sound, played through the audio source on the same node.
class SoundBank final : public engine::Component {
public:
    using Clips = std::vector<std::shared_ptr<const engine::AudioClip>>;

    ClipType type = ClipType::MUSIC;
    Clips clips;
    bool randomClips = true;  ///< Whether playing the next clip walks a shuffled order.

    /// Starts the playing order afresh.
    void init();
    void play();
    /// Plays nothing for an index outside the bank.
    void play(int index);
    bool isPlaying() const;
    void setPitch(float pitch);
    void pause();
    void resume();
    void stop();

private:
    engine::AudioSource& Source() const;

    Clips clipsArr;
    std::size_t currentClipIndex = 0;
};

}  // namespace game
