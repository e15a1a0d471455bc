/*
 * Draws the scene into an off-screen target, through an EGL context that has no surface, and reads
 * it back as a bitmap. `Draw` makes the context current and fits the target to the screen's size
 * before it renders; `Read` copies from that same target at the size `Draw` stored, so it has to
 * come after one. `TakeScreenshot` runs the two in that order on one instance kept in the
 * runtime's statics.
 */
#include "engine/render/offscreen.h"

#include <algorithm>
#include <utility>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "base/runtime.h"
#include "engine/platform/application.h"
#include "engine/render/gl/render_target.h"

namespace engine {
namespace {

/// Never closed: it is shared by the whole process, and closing it unloads a driver that does not clean up.
EGLDisplay OpenDisplay() {
    // Both displays are asked for up front, and the first that initialises is taken, the
    // surfaceless one ahead of the default.
    for (EGLDisplay display :
         {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
          eglGetDisplay(EGL_DEFAULT_DISPLAY)}) {
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    throw GraphicsException("No graphics driver was found.");
}

struct Photographer {
    Offscreen offscreen{Smoothing::On};
};

}  // namespace

struct Offscreen::Context {
    Context() {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        handle = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        if (handle == EGL_NO_CONTEXT) throw GraphicsException("The graphics driver lacks OpenGL ES 3.0.");
        MakeCurrent();
    }

    ~Context() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, handle);
    }

    void MakeCurrent() const { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, handle); }

    // Set before the constructor's body runs, which needs it to create the context.
    EGLDisplay display = OpenDisplay();
    EGLContext handle;
};

struct Offscreen::Surface {
    explicit Surface(Smoothing smoothing) : renderer(smoothing) {}

    Renderer renderer;
    gl::RenderTarget target;
    gl::Size size;
};

Offscreen::Offscreen(Smoothing smoothing)
    : context(std::make_unique<Context>()), surface(std::make_unique<Surface>(smoothing)) {}

Offscreen::~Offscreen() {
    // The members go in reverse order, surface before context, so GL calls made as the surface
    // goes must find this context current and not another.
    context->MakeCurrent();
}

DrawStats Offscreen::Draw(Pacing pacing) {
    context->MakeCurrent();
    surface->size = {Screen().width, Screen().height};
    surface->target.Prepare(surface->size, 0);
    const DrawStats stats = surface->renderer.Draw(surface->target.Name(), pacing);
    glFinish();
    return stats;
}

Bitmap Offscreen::Read() const {
    context->MakeCurrent();
    Bitmap picture(surface->size.x, surface->size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, surface->target.Name());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int index) { return picture.pixels.begin() + index * picture.width; };
    // OpenGL hands over the bottom row first, so rows trade places about the middle: of 5 rows, 0
    // swaps with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    const std::uint32_t opaque = colors::Black.Packed();
    for (std::uint32_t& pixel : picture.pixels) pixel |= opaque;
    return picture;
}

Bitmap TakeScreenshot() {
    Offscreen& offscreen = base::Static<Photographer>().offscreen;
    offscreen.Draw();
    return offscreen.Read();
}

Bitmap TakeScreenshot(int width, int height) {
    const ScreenInfo screen = std::exchange(App().screen, {width, height, Screen().dpi});
    Bitmap picture = TakeScreenshot();
    App().screen = screen;
    return picture;
}

}  // namespace engine
