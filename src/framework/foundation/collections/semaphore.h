#pragma once

#include "base/event.h"
#include "framework/foundation/diagnostics/exceptions.h"

namespace Quorvel {

/// A count of holders that announces the first and the last. It never blocks.
class Semaphore {
public:
    base::Event<> Locked;
    base::Event<> Unlocked;

    int Value() const { return value; }
    bool IsLocked() const { return value != 0; }
    bool IsUnlocked() const { return value == 0; }

    void Raise() {
        if (++value == 1) Locked.Raise();
    }

    /// Releasing at zero goes to the exceptions policy.
    void Release() {
        if (value == 0) {
            Exceptions::Throw(base::Error("Semaphore exception: Value is 0 when trying to release"));
        } else if (--value == 0) {
            Unlocked.Raise();
        }
    }

    /// Forgets all holders without an event.
    void Reset() { value = 0; }

private:
    int value = 0;
};

}  // namespace Quorvel
