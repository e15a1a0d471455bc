/*
 * Parses the command line and runs the chosen measurements, or plays the game's start when the
 * start measurement has launched this program again. Measure walks the table and passes one Report
 * to each chosen function, then adds the load and prints the JSON. An exception from a measurement
 * ends the run with a failure code, after the rows so far but without the JSON line.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>

#include "bench/measurements.h"
#include "engine/platform/heap.h"

namespace bench {
namespace {

struct Measurement {
    std::string name;
    void (*take)(const Settings&, Report&);
};

// The run follows this order whatever the command line says, so that sim, which reads the peak
// memory, stays first.
const Measurement Measurements[] = {{"sim", MeasureSimulation},
                                    {"draw", MeasureDrawing},
                                    {"save", MeasureSaving},
                                    {"nav", MeasureNavigation},
                                    {"start", MeasureStart}};

std::vector<std::string> MeasurementNames() {
    std::vector<std::string> names;
    for (const Measurement& measurement : Measurements) names.push_back(measurement.name);
    return names;
}

void Measure(const std::vector<std::string>& names, const Settings& settings) {
    engine::PrepareHeap();
    double load = 0;
    // Read before the measurements load the machine themselves; the value stays 0 if the call
    // fails.
    getloadavg(&load, 1);
    Report report;
    for (const auto& [name, take] : Measurements) {
        if (std::ranges::count(names, name) > 0) take(settings, report);
    }
    report.Add({"load", load, {}, "the machine's load average before the run"});
    report.PrintJson();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    bench::Settings settings;
    std::vector<std::string> names = bench::MeasurementNames();
    std::optional<std::string> playFrom;

    CLI::App parser("Measures the full station beside floors taken in the same run.", "bench");
    // The list holds all the names unless some are given, which then replace them; an unknown name
    // is refused.
    parser.add_option("measurements", names, "Take only these")->check(CLI::IsMember(names));
    parser.add_flag("--quick", settings.quick, "Take few readings; the figures mean little");
    parser.add_option("--screenshots", settings.screenshots, "Save a picture of each view that is timed")
        ->option_text("DIR");
    parser.add_option(bench::PlayOption, playFrom)->group("");
    CLI11_PARSE(parser, argc, argv);

    try {
        playFrom ? bench::PlayUntilPlayable(*playFrom) : bench::Measure(names, settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
