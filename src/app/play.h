#pragma once

#include <functional>

namespace app {

struct Options;

/// Runs the game in a window until it is asked to quit, calling `afterFrame` for each frame that was shown.
/// Answers the program's exit status: a failure when the saves or the data folder could not be used, which
/// the window has shown.
/// Throws when the game cannot start.
int Play(const Options& options, const std::function<void()>& afterFrame = {});

}  // namespace app
