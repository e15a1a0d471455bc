/*
 * Blocks the two quit signals so that they stay pending, and later polls for them one at a time.
 */
#include "engine/platform/quit_signals.h"

#include <csignal>
#include <ctime>

namespace engine {
namespace {

sigset_t QuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

void HoldQuitSignals() {
    const sigset_t signals = QuitSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool TakeQuitSignal() {
    const sigset_t signals = QuitSignals();
    const timespec noWait{};
    // With no time to wait this returns at once: the signal's number, or -1 when none is pending.
    return sigtimedwait(&signals, nullptr, &noWait) > 0;
}

}  // namespace engine
