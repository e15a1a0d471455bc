#pragma once

namespace engine {

/// From now on SIGINT and SIGTERM wait for the program to ask for them, as `App().IsQuitRequested()` does,
/// rather than end it or wait for a window to pass them on: a quit is then heard during the start too, and
/// never cuts a write short. Call it before any thread starts, as each thread holds back what the one that
/// started it did.
void HoldQuitSignals();

/// Whether one of those signals has come and waits, which this then takes. False where they are not held.
bool TakeQuitSignal();

}  // namespace engine
