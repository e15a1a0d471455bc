/*
 * Runs the game in a data folder of its own and can quit and start it again within one process.
 * Each start opens a fresh runtime, boots the game and makes a new player, whose frames are passed
 * on through the run's own FrameEnded, so listeners outlast a restart. An error that the game logs
 * is kept and thrown at the end of the frame or after closing.
 */
#include "playtest/playthrough.h"

#include <cstdio>
#include <filesystem>

#include "app/boot.h"
#include "app/folders.h"
#include "base/log.h"
#include "driver/chores_screens.h"
#include "driver/saves.h"
#include "engine/render/offscreen.h"
#include "engine/storage/files.h"
#include "game/player/player_manager.h"
#include "game/player/player_object.h"
#include "playtest/station.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

std::string MakeDataFolder(const std::optional<std::string>& wanted) {
    if (wanted) {
        fs::create_directories(*wanted);
        Require(fs::is_empty(*wanted), "A journey overwrites its data folder, so {0} must be empty.",
                *wanted);
        return *wanted;
    }
    std::string folder = fs::temp_directory_path() / "forecourt-playtest-XXXXXX";
    // Fills in the Xs in place, so the string then holds the real name.
    if (!mkdtemp(folder.data())) throw engine::IoError("make", folder, errno);
    return folder;
}

}  // namespace

Playthrough::Playthrough(Options chosen)
    : options(std::move(chosen)), folders(app::ChooseFolders(MakeDataFolder(options.dataDir))) {}

Playthrough::~Playthrough() {
    // Closed first, so that nothing still uses the folder when it is removed.
    CloseRuntime();
    std::error_code ignored;
    if (!options.dataDir) fs::remove_all(folders.data, ignored);
}

void Playthrough::StartNewGame(const SaveMaker& firstSave) {
    // The game must be closed before its files are deleted; with none open this does nothing.
    Quit();
    for (const fs::path& entry : fs::directory_iterator(folders.data)) fs::remove_all(entry);
    Start(firstSave);
}

void Playthrough::Start(const SaveMaker& firstSave) {
    constexpr double CoverLifts = 0.7;
    OpenRuntime();
    engine::App().screen = options.screen;
    engine::App().info.language = options.language;
    // Must come before the boot, which would otherwise find no save to start from.
    if (firstSave) driver::UseAsFirstSave(firstSave());
    app::Boot();
    player.emplace(*clock);
    player->FrameEnded.Subscribe(nullptr, [this] { EndFrame(); });
    player->Wait(CoverLifts);
    if (driver::FindWidget("AcceptAllButton")) driver::AnswerConsent(*player, true);
    player->WaitUntil("the start-up", [] { return !Game().ShouldStart(); }, 5);
    player->Wait(CoverLifts);
}

void Playthrough::Quit() {
    if (!runtime) return;
    engine::App().NotifyQuit();
    // Closing before the check lets errors logged during the shutdown count as well.
    CloseRuntime();
    RequireCleanLog();
}

void Playthrough::Restart() {
    Quit();
    Start();
}

// Opens a runtime without booting the game or making a player.
void Playthrough::Inspect(const std::function<void()>& read) {
    OpenRuntime();
    read();
    CloseRuntime();
    RequireCleanLog();
}

void Playthrough::OpenRuntime() {
    // Each run draws other numbers, or every day after a restart would be the same day.
    constexpr std::uint64_t RunsPerSeed = 1 << 20;
    // Goes on from the old clock's time, so a restart doesn't turn time back.
    clock = std::make_shared<base::SteppedClock>(clock->UtcNow());
    // Seed 1 gives its runs 1048576, 1048577 and so on, and seed 2 starts at 2097152, so seeds
    // share no numbers for the first 1048576 runs.
    runtime = std::make_unique<base::Runtime>(
        base::RuntimeSettings{folders, options.seed * RunsPerSeed + runs++, clock});
    base::Static<base::LogStream>().Logged.Subscribe(nullptr, [this](const base::LogEntry& entry) {
        // Entries may come from other threads. The error is only kept here, and thrown later on
        // the thread that plays.
        const std::lock_guard lock(logMutex);
        if (entry.IsError() && !firstError) firstError = entry.text;
    });
    RuntimeOpened.Raise();
}

void Playthrough::CloseRuntime() {
    // The player and the picture's target go before the runtime they were made in.
    player.reset();
    offscreen.reset();
    runtime.reset();
}

void Playthrough::EndFrame() {
    ++frames;
    // Checked before the listeners are told, so that they don't act on a frame that went wrong.
    RequireCleanLog();
    FrameEnded.Raise();
}

void Playthrough::RequireCleanLog() {
    const std::lock_guard lock(logMutex);
    if (firstError) throw Failure("The game logged an error: " + *firstError);
}

void Playthrough::Step(std::string what) {
    step = std::move(what);
    std::printf("%7.1f s  %s\n", Seconds(), step.c_str());
    std::fflush(stdout);
}

std::string Playthrough::Whereabouts() const {
    if (!player) return step;
    // 30600 seconds are 510 minutes, which reads as 08:30.
    const int minutes = static_cast<int>(DayClock().CurrentTime()) / 60;
    return base::Format(
        "{0} (day {1}, {2:00}:{3:00}, at {4})", step, DayNumber(), minutes / 60, minutes % 60,
        engine::VectorText(game::PlayerManager::Instance()->PlayerObject()->GetNode().Position()));
}

void Playthrough::Photograph(const std::string& name) {
    if (!player) return;
    if (!offscreen) offscreen = std::make_unique<engine::Offscreen>(engine::Smoothing::On);
    // Draws even when there is no folder to write to, so the drawing is exercised either way.
    offscreen->Draw();
    if (options.screenshots)
        engine::WriteFileDurably(*options.screenshots + "/" + name + ".png", EncodePng(offscreen->Read()));
}

}  // namespace playtest
