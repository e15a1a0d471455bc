/*
 * Turns window transitions and long operations into routines that end when a condition turns
 * false. Each wait hands a condition to While, which tests it once per frame. The window waits
 * start the transition first and then watch the window's state together with its life token.
 */
#include "framework/foundation/toolkit/waits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/foundation/contracts/ui.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel {
namespace {

// Tests before the first wait, so a condition that is false at once costs no frame. The function
// is taken by value because the coroutine outlives the call.
engine::Routine While(std::function<bool()> keepWaiting) {
    while (keepWaiting()) co_await engine::NextFrame();
}

// Null when there is no UI or the key is empty.
UI::IWindow* WindowOf(const std::string& key) {
    return Core::UI() && !key.empty() ? Core::UI()->GetWindow(key) : nullptr;
}

base::LifeToken LifeOf(const UI::IWindow* window) {
    return window ? window->Life() : base::LifeToken();
}

// The tolerance grows with the larger value: at 0.5 it is 0.0000005, so a step to 0.50001 counts
// as a change. The fixed minimum matters only for values next to zero.
bool IsAlmostEqual(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    constexpr float SmallestTolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) <=
           std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), SmallestTolerance);
}

}  // namespace

engine::Routine WaitForWindowShow(UI::IWindow* window) {
    if (window) window->Show();
    return While([window, life = LifeOf(window)] {
        // IsAlive must come first, since the window may be destroyed during the wait and the
        // pointer is then no longer valid. A window that is neither showing nor queued ends the
        // wait even if it never became visible.
        return life.IsAlive() && !window->IsVisible() &&
               (window->IsShowing() || window->IsRegisteredInShowQueue());
    });
}

engine::Routine WaitForWindowShow(const std::string& windowKey) {
    return WaitForWindowShow(WindowOf(windowKey));
}

engine::Routine WaitForWindowHide(UI::IWindow* window) {
    if (window) window->Hide();
    return While([window, life = LifeOf(window)] {
        return life.IsAlive() && !window->IsHidden() &&
               (window->IsHiding() || window->IsRegisteredInHideQueue());
    });
}

engine::Routine WaitForWindowHide(const std::string& windowKey) {
    return WaitForWindowHide(WindowOf(windowKey));
}

AsyncOperationYieldInstruction::AsyncOperationYieldInstruction(
    std::shared_ptr<const IAsyncOperation> operation)
    : operation(std::move(operation)) {
    // `this->` is needed, because the parameter of the same name has been moved from.
    if (!this->operation)
        Log::Error("AsyncOperation that is assigned in the constructor is null. This is not supported.");
}

bool AsyncOperationYieldInstruction::KeepWaiting() {
    if (!operation) {
        Log::Error("AsyncOperation has to be set in the constructor of the AsyncOperationYieldInstruction.");
        return false;
    }
    // Progress is announced before IsDone is asked, so the last step is still raised in the call
    // that ends the wait. An operation that starts at 0 announces nothing until it moves.
    if (!IsAlmostEqual(operation->Progress(), lastProgress)) {
        lastProgress = operation->Progress();
        ProgressChangedTo.Raise(lastProgress);
    }
    return !operation->IsDone();
}

engine::Routine AsyncOperationYieldInstruction::Wait() {
    return While([this] { return KeepWaiting(); });
}

}  // namespace Quorvel
