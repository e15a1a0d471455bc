#pragma once

namespace engine {

/// Runs the phases of one frame, for the real time that the clock has moved since the last. It draws nothing.
void RunFrame();

}  // namespace engine
