/*
 * Steps the clock by one frame and then runs that frame, and builds the waits by seconds or
 * condition on this.
 */
#include "support/engine_test.h"

#include "base/numbers.h"
#include "engine/loop/frame_loop.h"

namespace tests {

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(FrameSeconds);
        engine::RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(base::RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    // `done` is asked before the first frame, so a condition that already holds costs none.
    for (const double end = clock->Seconds() + limitSeconds; !done(); RunFrames()) {
        if (clock->Seconds() >= end) return false;
    }
    return true;
}

void EngineTest::Poll() {
    engine::RunFrame();
}

}  // namespace tests
