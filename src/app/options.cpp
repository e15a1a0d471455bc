#include "app/options.h"

#include <CLI/CLI.hpp>

namespace app {

std::variant<Options, int> ReadOptions(int argc, char** argv) {
    constexpr int UsageError = 2;
    Options options;
    std::pair size{options.window.width, options.window.height};

    CLI::App parser("Run a roadside fuel station and its shop.", "forecourt");
    parser.set_version_flag("--version", "Forecourt " + engine::ApplicationInfo().version);
    parser.add_option("--data-dir", options.dataDir, "Keep saves, preferences and caches in this folder")
        ->option_text("DIR");
    parser.add_option("--size", size, "The window's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192))
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Cover the whole screen");
    parser.add_option("--seed", options.seed, "Seed the random generator")->option_text("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "forecourt: %s (see --help)\n", error.what());
        return UsageError;
    }
    std::tie(options.window.width, options.window.height) = size;
    return options;
}

}  // namespace app
