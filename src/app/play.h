#pragma once

#include <functional>

namespace app {

struct Options;

/// Runs the game in a window until it is asked to quit, calling `afterFrame` for each frame that was shown.
/// Throws when the game cannot start.
void Play(const Options& options, const std::function<void()>& afterFrame = {});

}  // namespace app
