/*
 * Turns the command line into either filled `Options` or an exit status, so that the caller can
 * leave without running the game. The parser's callbacks write into one local `Options` while it
 * parses, and a value they reject is thrown as a CLI11 error. `ReadOptions` catches those errors
 * and turns them into a printed line and a status.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <CLI/CLI.hpp>

namespace app {
namespace {

/// Digits only, and within the generator's range: a sign, an exponent or an overflow would quietly give
/// the game of another seed.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const bool digits =
        !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // `from_chars` stops at the first character it cannot use and still succeeds, so without the
    // digit check "12abc" would give 12. 18446744073709551616 is all digits, but fails here as out
    // of range.
    if (!digits || std::from_chars(text.data(), end, seed).ec != std::errc())
        throw CLI::ValidationError("--seed",
                                   "'" + text + "' is not a whole number from 0 to 18446744073709551615");
    return seed;
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, char** argv) {
    constexpr int UsageError = 2;
    Options options;
    // Starts from the window's own defaults, so that copying it back below changes nothing when
    // `--size` is absent.
    std::pair size{options.window.width, options.window.height};

    CLI::App parser("Run a roadside fuel station and its shop.", "forecourt");
    parser.set_version_flag("--version", "Forecourt " + engine::ApplicationInfo().version);
    parser
        .add_option_function<std::string>(
            "--data-dir",
            [&](const std::string& folder) {
                // An empty name would quietly mean the current folder.
                if (folder.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
                options.dataDir = folder;
            },
            "Keep saves, preferences and caches in this folder")
        ->option_text("DIR");
    parser.add_option("--size", size, "The window's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192))
        ->option_text("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Cover the whole screen");
    parser
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = ParseSeed(text); },
            "Seed the random generator")
        ->option_text("N");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // `CLI::Success` derives from `CLI::ParseError`: caught second, `--help` would count as a
        // usage error.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "forecourt: %s (see --help)\n", error.what());
        return UsageError;
    }
    std::tie(options.window.width, options.window.height) = size;
    return options;
}

}  // namespace app
