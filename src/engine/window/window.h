#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

struct Bitmap;

struct WindowSettings {
    std::string title = "Forecourt";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

/// A window that opens on a thread of its own, for a program with other work to do meanwhile: SDL and the
/// graphics driver take a good part of a start to load. Nothing else may use SDL until a `Window` takes it.
class WindowOpening {
public:
    explicit WindowOpening(const WindowSettings& settings);
    WindowOpening(WindowOpening&&) noexcept;
    /// Whether taking the window over would not wait: it is open, or opening it failed.
    bool IsDone() const { return opened.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits for the thread, and closes what it opened.
    ~WindowOpening();

    struct Opened;

private:
    friend class Window;

    std::future<std::unique_ptr<Opened>> opened;
};

/// The game's window. While it is open it feeds `Input()`, keeps the size and focus of `App()` up to date,
/// and gives it the system's clipboard and link opener. Closing it, SIGINT and SIGTERM ask `App()` to quit.
class Window {
public:
    /// Throws `GraphicsException` when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings) : Window(WindowOpening(settings)) {}
    /// Waits until the window is open, and throws as the other constructor does.
    explicit Window(WindowOpening opening);
    ~Window();

    void SetIcon(const Bitmap& icon);
    /// Call before each frame.
    void PollEvents();
    /// Draws the scene and shows it, in step with the display where the driver can. Does nothing while
    /// minimised.
    DrawStats Present();

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace engine
