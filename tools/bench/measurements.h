// Each measurement adds its figures to the report. A floor is timed by turns with what it is compared to, so
// that whatever else the machine is doing weighs on both.
#pragma once

#include <optional>
#include <string>

#include "bench/report.h"

namespace bench {

struct Settings {
    /// Takes just enough readings to show that everything runs.
    bool quick = false;
    /// A folder for a picture of each view that is timed.
    std::optional<std::string> screenshots;
};

/// It reads the peak memory of the process, so it comes before anything is drawn.
void MeasureSimulation(const Settings& settings, Report& report);
void MeasureDrawing(const Settings& settings, Report& report);
void MeasureSaving(const Settings& settings, Report& report);
void MeasureNavigation(const Settings& settings, Report& report);
void MeasureStart(const Settings& settings, Report& report);

/// `MeasureStart` runs this program again with this option and a data folder, which leads to
/// `PlayUntilPlayable`.
constexpr const char* PlayOption = "--play-from";
/// Starts the game in a window, writes a line once it shows a frame that can be played, and quits.
void PlayUntilPlayable(const std::string& dataFolder);

}  // namespace bench
