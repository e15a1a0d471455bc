#pragma once

#include <memory>

#include "base/error.h"

namespace engine {

/// There is no display, or the graphics driver cannot do what is needed. The message is one line for the
/// player.
BASE_ERROR(GraphicsException, base::Error);

/// Multisampling, softer shadows and finer texture filtering. In software they take several times as long.
enum class Smoothing { Off, On, OnRealGpus };

/// Whether shadows may trail the scene by some frames, which keeps every frame short.
enum class Pacing { Steady, Exact };

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene with OpenGL ES 3.0, and changes nothing in it. The context that was current when it was
/// made must be current whenever it is used or destroyed.
class Renderer {
public:
    explicit Renderer(Smoothing smoothing);
    ~Renderer();

    /// Draws what the main camera sees and the interface over it, at the screen's size. `framebuffer` has
    /// depth and stencil and is not multisampled.
    DrawStats Draw(unsigned framebuffer, Pacing pacing);
    /// Makes ahead what the first pictures of the interface need, for a caller with time to spare now.
    void Prepare();

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace engine
