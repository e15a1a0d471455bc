#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/options.h"
#include "app/play.h"

int main(int argc, char** argv) {
    const auto options = app::ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    try {
        return app::Play(std::get<app::Options>(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "forecourt: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
