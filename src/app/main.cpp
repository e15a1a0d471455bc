#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/play.h"

int main(int argc, char** argv) {
    // Under a limit on file sizes, a write that would pass it fails with EFBIG, as a full disk fails, rather
    // than end the game; libraries write files of their own from the start. Programs that the game starts get
    // the signal back at its default.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto options = app::ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        return app::Play(std::get<app::Options>(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "forecourt: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
