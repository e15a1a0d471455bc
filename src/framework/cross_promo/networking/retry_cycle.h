#pragma once

#include <utility>

#include "base/clock.h"
#include "base/runtime.h"
#include "base/task.h"
#include "framework/foundation/logger/log.h"

namespace Quorvel::CrossPromo {

/// A run of attempts with doubling pauses inside a window of real time.
class RetryCycle {
public:
    int Attempts() const { return attempts; }
    double RetryDelay() const { return retryDelay; }

    /// False once the window has passed. The pause that crosses its end runs in full.
    bool BeginAttempt() {
        if (base::RealClock().Seconds() - start >= window) return false;
        if (serverFailed) window = ServerErrorWindow;
        ++attempts;
        return true;
    }

    /// The server was reached and failed: the window grows, and no other cycle follows this one.
    void NoteServerError() { serverFailed = true; }

    base::Task<> Pause() { return base::Delay(std::exchange(retryDelay, retryDelay * 2)); }

    /// Ends with whether another cycle should follow.
    base::Task<bool> CoolOff(std::string logPrefix) const {
        const std::string failure = base::Format(
            "{0} Could not retrieve data from the server after {1} attempts.", logPrefix, attempts);
        if (serverFailed) {
            Log::Error(failure + " No further attempts will be made.");
            co_return false;
        }
        Log::InfoFormat("{0} Waiting {1} seconds to try again.", failure, CoolOffDelay);
        co_await base::Delay(CoolOffDelay);
        co_return true;
    }

private:
    static constexpr double ServerErrorWindow = 1800;
    static constexpr double CoolOffDelay = 30;

    double start = base::RealClock().Seconds();
    double window = 30;
    double retryDelay = 0.5;
    int attempts = 0;
    bool serverFailed = false;
};

}  // namespace Quorvel::CrossPromo
