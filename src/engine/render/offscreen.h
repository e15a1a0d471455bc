#pragma once

#include <memory>

#include "engine/image/bitmap.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws the scene without a display, for tests and tools. Not for use beside an open window.
class Offscreen {
public:
    /// Throws `GraphicsException` when OpenGL ES 3.0 is not to be had.
    explicit Offscreen(Smoothing smoothing);
    ~Offscreen();

    /// Draws at the screen's size and waits until the picture is done. Its context stays current.
    DrawStats Draw(Pacing pacing = Pacing::Exact);
    /// The last picture, opaque.
    Bitmap Read() const;

private:
    struct Context;
    struct Surface;

    std::unique_ptr<Context> context;
    std::unique_ptr<Surface> surface;
};

/// A smoothed picture of the scene as it is now, at the screen's size.
Bitmap TakeScreenshot();
/// The same, with the screen at this size meanwhile.
Bitmap TakeScreenshot(int width, int height);

}  // namespace engine
