/*
 * Registers the overlay's layout and the pages for console, log replay and frame rate. The pages
 * go into the caller's registry, while the layout call takes no registry.
 */
#include "framework/tester_overlay/tester_overlay.h"

#include "framework/foundation/tester/register_foldout.h"
#include "framework/tester_overlay/console/console_foldout.h"
#include "framework/tester_overlay/console/log_replay_foldout.h"
#include "framework/tester_overlay/fps_counter/fps_counter_foldout.h"
#include "framework/tester_overlay/overlay_layout.h"

namespace Quorvel::VazezaDID {

void RegisterTesterOverlay(base::TypeRegistry& registry) {
    RegisterOverlayLayout();
    RegisterFoldout<Foldouts::ConsoleFoldout>(registry);
    // Log replay is the one page here that does not start out enabled.
    RegisterFoldout<Output::ConsoleLogReplayFoldout>(registry, {.enabledByDefault = false});
    RegisterFoldout<FpsCounter::FpsCounterFoldout>(registry);
}

}  // namespace Quorvel::VazezaDID
