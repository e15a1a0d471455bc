#pragma once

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

/// The game's window. While it is open it feeds `Input()`, keeps the size and focus of `App()` up to date,
/// and gives it the system's clipboard and link opener. Closing it, SIGINT and SIGTERM ask `App()` to quit.
class Window {
public:
    /// Throws `GraphicsException` when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowSettings& settings);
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
