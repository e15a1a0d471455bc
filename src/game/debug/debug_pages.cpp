/*
 * Registers the game's two tester pages, the one for ads and the one for cheats, with the type
 * registry that the caller passes in.
 */
#include "game/debug/debug_pages.h"

#include "framework/foundation/tester/register_foldout.h"
#include "game/debug/gadsme_foldout.h"
#include "game/debug/simple_cheats_foldout.h"

namespace game {

void RegisterDebugPages(base::TypeRegistry& registry) {
    Quorvel::VazezaDID::RegisterFoldout<Quorvel::VazezaDID::Orlix::GadsmeFoldout>(registry);
    Quorvel::VazezaDID::RegisterFoldout<Quorvel::VazezaDID::Orlix::SimpleCheatsFoldout>(registry);
}

}  // namespace game
