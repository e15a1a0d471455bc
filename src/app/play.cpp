#include "app/play.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <system_error>
#include <thread>

#include "app/boot.h"
#include "app/folders.h"
#include "app/options.h"
#include "base/error.h"
#include "base/format.h"
#include "base/log.h"
#include "content/models/goods/icons.h"
#include "content/palette.h"
#include "engine/audio/device.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/heap.h"
#include "engine/platform/quit_signals.h"
#include "engine/scene/time.h"
#include "engine/window/window.h"
#include "game/save/data_saver.h"

namespace app {
namespace {

/// Plain lines are the game's running commentary; they stay in the tester overlay's console.
void PrintProblem(const base::LogEntry& entry) {
    if (entry.type != base::LogType::Log)
        std::fprintf(stderr, "%s: %s\n", base::EnumName(entry.type).c_str(), entry.text.c_str());
}

/// Holds each frame back to the target frame rate. A frame that ran late starts the next at once, and the
/// lost time is not made up.
class FramePacer {
public:
    void Wait() {
        constexpr int UnfocusedFrameRate = 15;
        const int rate = engine::App().IsFocused() ? engine::Time().targetFrameRate : UnfocusedFrameRate;
        if (rate > 0)
            due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point due = Clock::now();
};

void RunUntilQuit(engine::Window& window, FramePacer& pacer, const std::function<void()>& afterFrame) {
    for (window.PollEvents(); !engine::App().IsQuitRequested(); window.PollEvents()) {
        engine::RunFrame();
        window.Present();
        if (afterFrame) afterFrame();
        pacer.Wait();
    }
    engine::App().NotifyQuit();
}

/// What to say when the system refused the game a thread, which only limits on it cause.
[[noreturn]] void RefuseThreads(const std::system_error& error) {
    throw base::Error(base::Format(
        "The game could not start: the system refused it a thread ({0}). That comes of a limit on the "
        "memory of the game or on the processes of this user: raise or lift it (ulimit -v, ulimit -u), then "
        "start again.",
        error.code().message()));
}

int PlayInFolder(const Options& options, const base::Paths& folders, DataFolderLock& lock,
                 const std::function<void()>& afterFrame) {
    constexpr int IconSize = 64;
    const base::Runtime runtime({folders, options.seed.value_or(std::random_device()())});
    base::Static<base::LogStream>().Logged.Subscribe(nullptr, PrintProblem);
    // A folder that cannot be used is told in the window, which the game then opens only to say so.
    lock.Guard();
    try {
        engine::App().info.ReadDevice();
        engine::audio::OpenDevice();
        // The world is built while the window and its graphics driver open, as neither needs the other.
        engine::WindowOpening opening({.width = options.window.width,
                                       .height = options.window.height,
                                       .fullscreen = options.fullscreen});
        Boot();
        // Refused for its preferences or saves, which only the lock let it read, or closed before it has
        // loaded anything, the game leaves the folder as it found it.
        if (game::DataSaver::RefusedLoad() || engine::App().IsQuitRequested()) lock.Withdraw();
        // The first frames bring the station up behind the loading cover and show nothing of it, so they need
        // not wait for the window either.
        FramePacer pacer;
        while (!opening.IsDone() && !engine::App().IsQuitRequested()) {
            engine::RunFrame();
            pacer.Wait();
        }
        engine::Window window(std::move(opening));
        window.SetIcon(content::PaintIcon(content::MakeDrum(content::palette::Teal, U'⛽'), IconSize));
        RunUntilQuit(window, pacer, afterFrame);
    } catch (...) {
        // While the runtime still stands, so that nothing it does at its end goes into the folder.
        lock.Withdraw();
        throw;
    }
    return game::DataSaver::RefusedLoad() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int Play(const Options& options, const std::function<void()>& afterFrame) {
    engine::HoldQuitSignals();
    engine::PrepareHeap();
    const base::Paths folders = ChooseFolders(options.dataDir);
    DataFolderLock lock(folders.data);
    // A game that could not start leaves no lock file behind, which would only puzzle whoever finds it.
    try {
        return PlayInFolder(options, folders, lock, afterFrame);
    } catch (const std::system_error& error) {
        lock.Withdraw();
        if (error.code() == std::errc::resource_unavailable_try_again) RefuseThreads(error);
        throw;
    } catch (...) {
        lock.Withdraw();
        throw;
    }
}

}  // namespace app
