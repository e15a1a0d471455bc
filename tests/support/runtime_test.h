#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/runtime.h"

namespace tests {

/// Gives a test a runtime with a stepped clock, a fixed seed, the real assets and temporary data and cache
/// folders. The test fails on any logged error that it did not take with `TakeErrors`.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// A new runtime over the same folders. The wall clock goes on, `secondsAway` later.
    void RestartRuntime(double secondsAway = 0);

    /// The errors logged since the last call, which now count as expected.
    std::vector<std::string> TakeErrors();
    /// Whether any line so far, of any type, holds `part`.
    bool WasLogged(std::string_view part) const;

    /// For what other threads or sockets do: calls `Poll` without moving the clock until `done`, for at most
    /// `patience` real seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double patience = 20);
    virtual void Poll();

    std::string folder;  ///< Removed after the test; holds "data" and "cache".
    base::RuntimeSettings settings;
    std::shared_ptr<base::SteppedClock> clock;

private:
    void StartRuntime(base::DateTime now);

    std::unique_ptr<base::Runtime> runtime;
    mutable std::mutex logMutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

}  // namespace tests
