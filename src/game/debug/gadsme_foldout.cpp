/*
 * Fills a tester page with buttons that act on GadsmeManager. Each button is made by
 * AddManagerButton, which finds the manager when the button is pressed and runs the given action
 * on it. The page itself keeps no state.
 */
#include "game/debug/gadsme_foldout.h"

#include "base/log.h"
#include "framework/foundation/tester/element_factory.h"
#include "game/ads/gadsme_manager.h"

namespace Quorvel::VazezaDID::Orlix {
namespace {

using game::GadsmeManager;

/// A button that works on the game's in-world ad manager, or says that there is none.
void AddManagerButton(IElementFactory& factory, std::string caption, void (*action)(GadsmeManager&)) {
    // The action is a plain function pointer copied into the handler, so it stays valid after
    // FillContent returns. The lambdas passed in may therefore capture nothing.
    factory.AddButton(std::move(caption), [action] {
        // Looked up at the press, not when the page is built, so the page can be filled before a
        // manager exists.
        const engine::Ref<GadsmeManager> manager = GadsmeManager::Instance();
        if (!manager) return base::LogError("GadsmeManager.Instance is null");
        action(*manager);
    });
}

}  // namespace

void GadsmeFoldout::FillContent(IElementFactory& factory) {
    AddManagerButton(factory, "Log IsSystemOn", [](GadsmeManager& manager) {
        base::LogInfo("GadsmeManager.Instance.IsSystemOn: {0}", manager.IsSystemOn());
    });
    AddManagerButton(factory, "Force Init", [](GadsmeManager& manager) { manager.DebugForceInitialize(); });
    AddManagerButton(factory, "Turn On", [](GadsmeManager& manager) { manager.DebugTurnOn(); });
    AddManagerButton(factory, "Turn Off", [](GadsmeManager& manager) { manager.DebugTurnOff(); });
    AddManagerButton(factory, "Log Level Debug",
                     [](GadsmeManager& manager) { manager.DebugLogLevelDebug(); });
    AddManagerButton(factory, "Set Level Debug",
                     [](GadsmeManager& manager) { manager.DebugSetLevelDebug(); });
    AddManagerButton(factory, "Set Level Warning",
                     [](GadsmeManager& manager) { manager.DebugSetLevelWarning(); });
    AddManagerButton(factory, "Set Level Error",
                     [](GadsmeManager& manager) { manager.DebugSetLevelError(); });
}

}  // namespace Quorvel::VazezaDID::Orlix
