/*
 * Plays the journey named on the command line and ends with one line of JSON on standard output,
 * after the progress lines that the run prints there. The report starts out as a failure and turns
 * to a success once both the journey and the quit after it have gone through; the exit status
 * follows it. Failures in play are caught while the run still exists, to tell where it got stuck,
 * and those outside it are caught in main.
 */
#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "playtest/journeys/journeys.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using Report = nlohmann::ordered_json;

// The keys are also the names that the command line accepts, so the lookup in Play finds its
// entry.
const std::map<std::string, void (*)(Playthrough&)>& Journeys() {
    static const std::map<std::string, void (*)(Playthrough&)> journeys{
        {"first-day", PlayFirstDay}, {"tutorial", PlayTutorial}, {"late-game", PlayLateGame},
        {"soak", PlaySoak},          {"monkey", PlayMonkey},     {"crash", PlayCrash},
        {"tour", PlayTour}};
    return journeys;
}

void AddOptions(CLI::App& parser, Options& options) {
    // Runs during the parse, when AddOptions has already returned; it may refer to the options
    // because they belong to main.
    const auto resize = [&](const std::pair<int, int>& size) {
        std::tie(options.screen.width, options.screen.height) = size;
    };
    parser.add_option("--seed", options.seed, "The same seed gives the same final save (1)")
        ->option_text("N");
    parser.add_option("--data-dir", options.dataDir, "Play in this empty folder, and keep it")
        ->option_text("DIR");
    parser
        .add_option("--screenshots", options.screenshots,
                    "Write the tour's pictures, or that of a failure, here")
        ->option_text("DIR");
    // The delimiter splits 1920x1080 into width and height, and the range holds for each of them.
    parser.add_option_function<std::pair<int, int>>("--size", resize, "The screen's size (1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(240, 8192))
        ->option_text("WxH");
    parser.add_option("--language", options.language, "en, de or es")
        ->check(CLI::IsMember({"en", "de", "es"}))
        ->option_text("CODE");
    parser.add_option("--days", options.days, "Of the soak (10), or the least that the tutorial plays")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    parser.add_option("--frames", options.frames, "Of the monkey (100000)")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
    parser.add_option("--kills", options.kills, "Of the crash journey (200)")
        ->check(CLI::PositiveNumber)
        ->option_text("N");
}

void Play(const std::string& journey, const Options& options, Report& report) {
    // Stands outside the try block: when the data folder is refused there is no run to ask, and
    // main reports the error.
    Playthrough run(options);
    try {
        Journeys().at(journey)(run);
        // Part of what is tested, since quitting throws if the game has logged an error.
        run.Quit();
        report["ok"] = true;
    } catch (const std::exception& error) {
        report["stuck"] = run.Whereabouts();
        report["error"] = error.what();
        // Needs the game still open; after a failure in Quit there is no player, and this does
        // nothing.
        if (options.screenshots) run.Photograph("stuck");
    }
    report["played_s"] = base::RoundHalfEven(run.Seconds(), 0);
    for (const auto& [name, figure] : run.figures) report[name] = base::RoundHalfEven(figure, 2);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    std::string journey;
    playtest::Options options;
    CLI::App parser("Play Forecourt from start to end, as fast as it goes.", "playtest");
    parser.add_option("journey", journey)->required()->check(CLI::IsMember(playtest::Journeys()));
    playtest::AddOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    playtest::Report report{{"journey", journey}, {"seed", options.seed}, {"ok", false}};
    try {
        playtest::Play(journey, options, report);
    } catch (const std::exception& error) {
        // Adds the text only if there is none yet, so a failure to write the picture doesn't hide
        // the error that stopped the journey.
        report.emplace("error", error.what());
    }
    // Replaces invalid UTF-8 in an error's text, which would otherwise make the dump throw,
    // outside any try block.
    std::puts(report.dump(-1, ' ', false, playtest::Report::error_handler_t::replace).c_str());
    return report["ok"] == true ? EXIT_SUCCESS : EXIT_FAILURE;
}
