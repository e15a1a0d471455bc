#include "engine/window/window.h"

#include <future>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/image/bitmap.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/window/input_devices.h"
#include "engine/window/link_opener.h"
#include "engine/window/system_clipboard.h"

namespace engine {
namespace {

constexpr int SmallestWidth = 320;
constexpr int SmallestHeight = 200;
/// Of a display with one pixel to a unit of the window.
constexpr float StandardDpi = 160;

[[noreturn]] void Fail(const std::string& what) {
    throw GraphicsException(what + " (" + SDL_GetError() + ").");
}

/// Keeps SDL running on a real display.
struct Library {
    explicit Library(const std::string& appName) {
        SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Wayland cannot work without this folder, and its library would print a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("No display was found");

        // Without a display SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_Quit();
            throw GraphicsException("No display was found (neither DISPLAY nor WAYLAND_DISPLAY names one).");
        }
        // The game is playable without gamepads.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    ~Library() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) Fail("No window with OpenGL ES 3.0 could be opened");
    SDL_SetWindowMinimumSize(window, SmallestWidth, SmallestHeight);
    return window;
}

/// Mesa's drivers lose memory when SDL unloads them, which a leak check would lay at our door.
void PinGraphicsDriver() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// SDL keeps some state for each thread that calls it, and gives it back by itself only on its own threads.
struct SdlThreadState {
    SdlThreadState() = default;
    SdlThreadState(const SdlThreadState&) = delete;
    ~SdlThreadState() { SDL_TLSCleanup(); }
};

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver lacks OpenGL ES 3.0");
    PinGraphicsDriver();
    return context;
}

}  // namespace

/// SDL, the window, its context and the renderer's objects in it: all that loads the graphics driver. The
/// context is current on no thread until one takes it over.
struct WindowOpening::Opened {
    explicit Opened(const WindowSettings& settings)
        : library(settings.title),
          window(OpenWindow(settings), SDL_DestroyWindow),
          context(OpenContext(window.get()), SDL_GL_DeleteContext),
          renderer(std::make_unique<Renderer>(Smoothing::OnRealGpus)) {
        renderer->Prepare();
        SDL_GL_MakeCurrent(window.get(), nullptr);
    }
    Opened(const Opened&) = delete;
    /// The renderer's objects go with a context that is current.
    ~Opened() { SDL_GL_MakeCurrent(window.get(), context.get()); }

    /// Makes the context current on the calling thread, which is to draw, and gives the window.
    SDL_Window* TakeOver() {
        if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) Fail("The graphics context was lost");
        // A late frame is shown at once where the driver can, instead of halving the frame rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        return window.get();
    }

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(SDL_GLContext)> context;
    std::unique_ptr<Renderer> renderer;
};

WindowOpening::WindowOpening(const WindowSettings& settings)
    : opened(std::async(std::launch::async, [settings] {
          const SdlThreadState forgotten;
          return std::make_unique<Opened>(settings);
      })) {}

WindowOpening::WindowOpening(WindowOpening&&) noexcept = default;
WindowOpening::~WindowOpening() = default;

struct Window::State : base::Lifetime {
    explicit State(std::unique_ptr<WindowOpening::Opened> taken)
        : opened(std::move(taken)), window(opened->TakeOver()) {}

    void ReadSize() {
        glm::ivec2 units;
        glm::ivec2 pixels;
        SDL_GetWindowSize(window, &units.x, &units.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        units = glm::max(units, 1);
        pixels = glm::max(pixels, 1);
        App().screen = {pixels.x, pixels.y, StandardDpi * pixels.y / units.y};
        devices.SetWindowSize(units);
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) return App().RequestQuit();
        if (event.type != SDL_WINDOWEVENT) return devices.Handle(event);

        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadSize(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: App().SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Input().ReleaseAll();
                App().SetFocused(false);
                break;
        }
    }

    std::unique_ptr<WindowOpening::Opened> opened;
    SDL_Window* window;  ///< Of `opened`, with its context current on this thread before anything draws.
    InputDevices devices;
    LinkOpener links;
    SystemClipboard clipboard;
};

Window::Window(WindowOpening opening) : state(std::make_unique<State>(opening.opened.get())) {
    state->ReadSize();
    App().UseClipboard(&state->clipboard);
    App().urlOpener = [this](const std::string& url) { state->links.Open(url); };
}

Window::~Window() {
    App().UseClipboard(nullptr);
    App().urlOpener = nullptr;
}

void Window::SetIcon(const Bitmap& icon) {
    std::vector<std::uint32_t> pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * sizeof pixels[0], SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state->window, surface);
    SDL_FreeSurface(surface);
}

void Window::PollEvents() {
    state->devices.FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) state->Handle(event);
    state->links.Reap();
}

DrawStats Window::Present() {
    if (SDL_GetWindowFlags(state->window) & SDL_WINDOW_MINIMIZED) return {};
    const DrawStats stats = state->opened->renderer->Draw(0, Pacing::Steady);
    SDL_GL_SwapWindow(state->window);
    return stats;
}

}  // namespace engine
