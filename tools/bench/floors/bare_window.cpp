// The floor under the game's start: opens a window with a context and writes a line.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

int main() {
    constexpr int Width = 1280;
    constexpr int Height = 720;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, Width, Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    std::puts("open");
    std::fflush(stdout);
    SDL_Quit();
}
