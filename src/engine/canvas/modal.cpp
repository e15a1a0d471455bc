/*
 * Keeps the list of enabled modals, from which the input target and the scene's pause are derived.
 * Enabling and disabling edit the list and then set the timer hold anew from what is left in it.
 * The last entry is the topmost.
 */
#include "engine/canvas/modal.h"

#include <algorithm>

#include "base/log.h"
#include "base/runtime.h"
#include "base/scheduler.h"
#include "engine/canvas/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct OpenModals {
    std::vector<Modal*> oldestFirst;
};

// The pointers own nothing; they stay from `OnEnable` to `OnDisable`.
std::vector<Modal*>& Open() {
    return base::Static<OpenModals>().oldestFirst;
}

}  // namespace

Ref<Modal> Modal::Topmost() {
    return Open().empty() ? nullptr : Open().back();
}

bool Modal::IsScenePaused() {
    return std::ranges::any_of(Open(), &Modal::pausesScene);
}

void Modal::RunFrame() {
    if (events) events->HandleInput();
    // Tested after the input, which may have closed this modal.
    if (IsActiveAndEnabled()) base::Guarded([this] { Frame.Raise(); });
}

void Modal::OnCreate() {
    if (kind == Kind::Dialog) events = GetNode().Add<EventSystem>(true);
}

void Modal::OnEnable() {
    // Must look before the insertion below, while the covered modal is still the last.
    if (const Ref<EventSystem> covered = Open().empty() ? EventSystem::Current() : Open().back()->events) {
        covered->CancelPresses();
    }
    // Panels A and B, then dialog C, give the order B, A, C.
    Open().insert(kind == Kind::Dialog ? Open().end() : Open().begin(), this);
    Input().ReleaseAll();
    base::Static<base::Scheduler>().HoldTimers(IsScenePaused());
}

void Modal::OnDisable() {
    std::erase(Open(), this);
    base::Static<base::Scheduler>().HoldTimers(IsScenePaused());
}

}  // namespace engine
