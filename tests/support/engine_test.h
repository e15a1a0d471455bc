#pragma once

#include "engine/scene/scene.h"
#include "support/runtime_test.h"

namespace tests {

/// A runtime whose frames the test steps, sixty to the second.
class EngineTest : public RuntimeTest {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when `done` has not come true within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limitSeconds = 60);

    /// Runs a frame in which no time passes.
    void Poll() override;
};

}  // namespace tests
