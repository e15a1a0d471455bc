/*
 * Maps a seed to a numbered key by remainder: with the range 1 to 5, seed 7 gives 1 + 7 % 5 = 3.
 */
#include "game/workers/npc_name_generator.h"

#include "game/strings/localization_manager.h"

namespace game {

std::string NPCLocalizedNameGeneratorFromRange::Generate(int seed) const {
    const auto [min, max] = _minMaxInclusive;
    return Localized(_keyPrefix + std::to_string(min + seed % (max - min + 1)));
}

}  // namespace game
