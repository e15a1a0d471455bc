#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/options.h"
#include "app/play.h"
#include "bench/measurements.h"
#include "bench/samples.h"
#include "bench/station.h"
#include "engine/storage/files.h"
#include "game/manager/game_manager.h"

namespace bench {
namespace {

/// Adds the time from a program's start to its first output, and waits for it to end. What it complains of
/// is shown only when it fails.
void TimeToFirstOutput(std::vector<const char*> command, Samples& samples) {
    const ScratchFolder folder;
    const std::string complaints = folder.Path() + "/stderr";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw base::Error("No pipe could be made.");
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, complaints.c_str(), O_WRONLY | O_CREAT, 0644);
    command.push_back(nullptr);

    pid_t child = 0;
    bool heard = false;
    samples.Time([&] {
        posix_spawn(&child, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
        close(writeEnd);
        char first;
        heard = read(readEnd, &first, 1) == 1;
    });
    int status = 0;
    if (child != 0) waitpid(child, &status, 0);
    close(readEnd);
    posix_spawn_file_actions_destroy(&actions);
    if (!heard || status != 0)
        throw base::Error(
            fmt::format("{} failed: {}", command[0], engine::ReadFile(complaints).value_or("")));
}

}  // namespace

void PlayUntilPlayable(const std::string& dataFolder) {
    bool wasPlayable = false;
    app::Play({.dataDir = dataFolder, .seed = Station::Seed}, [&] {
        // The loading cover starts to lift a frame after the controls are handed over, and until then the
        // world is not drawn.
        if (!std::exchange(wasPlayable, !game::GameManager::Instance()->ShouldStart())) return;
        std::puts("playable");
        std::fflush(stdout);
        engine::App().RequestQuit();
    });
}

void MeasureStart(const Settings& settings, Report& report) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string bareWindow = self.parent_path() / "bare_window";
    const ScratchFolder folder, boxesFolder;
    Station::SaveInto(folder.Path());
    const int deliveries = settings.quick ? Station::QuickDeliveries : Station::Deliveries;
    Station::SaveWithBoxesInto(boxesFolder.Path(), deliveries);

    struct Medians {
        double game, boxes, floor;
    };
    const auto takeTurns = [&](int rounds) {
        Samples games, boxGames, floors;
        for (; rounds > 0; --rounds) {
            TimeToFirstOutput({self.c_str(), PlayOption, folder.Path().c_str()}, games);
            TimeToFirstOutput({self.c_str(), PlayOption, boxesFolder.Path().c_str()}, boxGames);
            TimeToFirstOutput({bareWindow.c_str()}, floors);
        }
        return Medians{games.Median(), boxGames.Median(), floors.Median()};
    };
    // The first start may have to read the libraries from the disk and fill the driver's shader cache.
    const double first = takeTurns(1).game;
    const auto [game, boxes, floor] = takeTurns(settings.quick ? 1 : 7);
    report.Add({"start_ratio", game / floor, 8,
                fmt::format("{:.0f} ms (the first time {:.0f}) over {:.0f} ms", game, first, floor)});
    report.Add({"start_boxes_ratio", boxes / floor, 2 * game / floor,
                fmt::format("{:.0f} ms with the pile of {} deliveries and {} boxes in rows", boxes,
                            deliveries, Station::BoxesInRows)});
}

}  // namespace bench
