/*
 * Synthesises the clips of each bank and builds the nodes that play them: a parent with the engine
 * component, and under it one child per bank type with its own audio source and filled bank.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/scene/scene.h"
#include "game/sound/sound_engine.h"

namespace content {

using engine::Node;
using game::ClipType;

game::SoundBank::Clips SynthesizeClips(ClipType bank) {
    switch (bank) {
        case ClipType::MUSIC: return sound::Music();
        case ClipType::WALK: return sound::Footsteps();
        case ClipType::PLAYER: return sound::PlayerEffects();
        case ClipType::GAMEPLAY: return sound::GameplayEffects();
        case ClipType::UI_EFFECT: return sound::InterfaceEffects();
    }
    // A type without a case above gets an empty bank.
    return {};
}

void BuildSoundEngine(Node& parent) {
    Node& node = parent.AddChild("SoundEngine");
    for (ClipType type :
         {ClipType::MUSIC, ClipType::WALK, ClipType::PLAYER, ClipType::GAMEPLAY, ClipType::UI_EFFECT}) {
        Node& speaker = node.AddChild("SoundBank");
        speaker.Add<engine::AudioSource>().SetLoop(type == ClipType::MUSIC);
        auto& bank = speaker.Add<game::SoundBank>();
        bank.type = type;
        bank.clips = SynthesizeClips(type);
    }
    // Added after the loop, so all five banks are filled children by the time this component is
    // created.
    node.Add<game::SoundEngine>();
}

}  // namespace content
