#pragma once

#include "framework/foundation/core/core.h"

namespace Quorvel {

/// Calls `method` once: now when `Core` has started, else when it does. Asking again does not make it run
/// twice, and unsubscribing `owner` from `Core::InitializationSucceeded` calls it off.
template <class Owner>
void WhenCoreHasStarted(Owner* owner, void (Owner::*method)()) {
    Core::InitializationSucceeded().Unsubscribe(owner);
    if (Core::IsInitialized()) return (owner->*method)();
    Core::InitializationSucceeded().Subscribe(owner, [owner, method] {
        Core::InitializationSucceeded().Unsubscribe(owner);
        (owner->*method)();
    });
}

}  // namespace Quorvel
