#pragma once

#include "game/sound/sound_bank.h"

namespace content {

/// The clips of one bank, in the order of its enumeration. They are balanced for sources at full volume, and
/// the music loops without a seam.
game::SoundBank::Clips SynthesizeClips(game::ClipType bank);

/// Adds the sound engine, with a filled bank of each type, as a child of `parent`.
void BuildSoundEngine(engine::Node& parent);

}  // namespace content
