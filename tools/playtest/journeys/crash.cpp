#include <csignal>
#include <cstdio>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/random.h"
#include "driver/saves.h"
#include "engine/storage/files.h"
#include "game/save/save_format.h"
#include "game/save/save_slots.h"
#include "playtest/journeys/journeys.h"
#include "playtest/playthrough.h"
#include "playtest/shopkeeper.h"
#include "playtest/station.h"

namespace playtest {
namespace {

namespace slots = game::save_slots;

constexpr int Items = 300;
/// A life is counted in saves, so that a busy machine gets as far as an idle one.
constexpr int MostSavesInALife = 30;
constexpr int LongestPauseMicroseconds = 50'000;
/// Somewhat longer than the two writes of a save take.
constexpr int LongestSaveMicroseconds = 1'000;
constexpr int PatienceMilliseconds = 60'000;

std::size_t Fingerprint(const std::optional<std::string>& text) {
    return text ? std::hash<std::string>()(*text) : 0;
}

/// What the child tells of each save, once before its first byte and once when the game has gone on.
struct Notice {
    bool completed;
    int slot;
    std::size_t fingerprint;  ///< Of what the slot's file holds at that moment.
};

/// Watches the child's writes and reports them down a pipe.
class SaveReporter : public base::Lifetime {
public:
    SaveReporter(Playthrough& run, int pipe) : pipe(pipe) {
        run.FrameEnded.Subscribe(this, &SaveReporter::Complete);
        base::Static<engine::WriteFaults>().inject = [this](engine::WriteStep step, const std::string& path) {
            if (step == engine::WriteStep::Open) OnOpen(path);
            return 0;
        };
    }

private:
    void OnOpen(const std::string& path) {
        for (int slot = 0; slot < std::ssize(slots::saveNames); ++slot) {
            if (path != slots::GetPath(slot)) continue;
            Complete();
            Send(false, *(writing = slot));
        }
    }

    void Complete() {
        if (writing) Send(true, *std::exchange(writing, std::nullopt));
    }

    void Send(bool completed, int slot) const {
        const Notice notice{completed, slot, Fingerprint(engine::ReadFile(slots::GetPath(slot)))};
        if (write(pipe, &notice, sizeof notice) != sizeof notice) _exit(EXIT_FAILURE);
    }

    int pipe;
    std::optional<int> writing;
};

[[noreturn]] void PlayUntilKilled(Playthrough& run, int pipe) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::optional<SaveReporter> reporter;
    run.RuntimeOpened.Subscribe(nullptr, [&] { reporter.emplace(run, pipe); });
    try {
        run.Start();
        for (Shopkeeper shopkeeper(run, {.hires = true});; shopkeeper.EndDay()) shopkeeper.WorkOutTheDay();
    } catch (const std::exception& error) {
        std::printf("The child failed in %s: %s\n", run.Whereabouts().c_str(), error.what());
        if (run.options.screenshots) run.Photograph("child");
        std::fflush(stdout);
    }
    _exit(EXIT_FAILURE);
}

/// A forked copy of this process that plays. The parent may have no runtime, and so no threads, meanwhile.
class Child {
public:
    explicit Child(Playthrough& run) {
        int ends[2];
        Require(pipe(ends) == 0 && (id = fork()) >= 0, "There is no room for a child process.");
        if (id == 0) PlayUntilKilled(run, ends[1]);
        close(ends[1]);
        notices = ends[0];
    }

    ~Child() {
        if (id > 0) Kill();
        close(notices);
    }

    /// False when the child had ended by itself.
    bool Kill() {
        int status = 0;
        kill(id, SIGKILL);
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    /// Nothing once the child is gone, or when none comes in time.
    std::optional<Notice> NextNotice(int milliseconds) const {
        pollfd waiting{.fd = notices, .events = POLLIN};
        Notice notice{};
        const bool came =
            poll(&waiting, 1, milliseconds) > 0 && read(notices, &notice, sizeof notice) == sizeof notice;
        return came ? std::optional(notice) : std::nullopt;
    }

private:
    pid_t id = 0;
    int notices = -1;
};

/// The saves that the next start may load.
struct Expectation {
    std::size_t completed = 0;
    std::optional<Notice> begun;

    bool Take(const std::optional<Notice>& notice) {
        if (!notice) return false;
        if (notice->completed) completed = notice->fingerprint;
        begun = notice->completed ? std::nullopt : notice;
        return true;
    }

    bool Allows(std::size_t loaded) const {
        if (loaded == completed) return true;
        return begun && loaded != begun->fingerprint &&
               loaded == Fingerprint(engine::ReadFile(slots::GetPath(begun->slot)));
    }
};

/// A save takes a sliver of the time, so with `inMidSave` the kill follows closely on the start of one.
void PlayAndKill(Playthrough& run, Expectation& expected, base::RandomGenerator& dice, bool inMidSave) {
    Child child(run);
    for (int saves = dice.Range(0, MostSavesInALife); saves > 0; saves -= expected.begun.has_value())
        Require(expected.Take(child.NextNotice(PatienceMilliseconds)), "The game has stopped saving.");
    usleep(dice.Range(0, inMidSave ? LongestSaveMicroseconds : LongestPauseMicroseconds));
    Require(child.Kill(), "The game ended before it was killed.");
    while (expected.Take(child.NextNotice(0))) continue;
}

std::size_t FingerprintOfNextLoad() {
    return Fingerprint(game::WriteSave(slots::LoadNewest()));
}

}  // namespace

void PlayCrash(Playthrough& run) {
    run.StartNewGame([] { return driver::FullStationSave(Items); });
    const int firstCheckouts = Save().GetCheckouts();
    run.Quit();
    Expectation expected;
    run.Inspect([&] { expected.completed = FingerprintOfNextLoad(); });

    base::RandomGenerator dice(run.options.seed);
    for (int kill = 1; kill <= run.options.kills; ++kill) {
        run.Step(base::Format("kill {0}", kill));
        PlayAndKill(run, expected, dice, kill % 2 == 0);
        ++run.figures["kills"];
        run.figures["kills_in_a_save"] += expected.begun.has_value();
        run.Inspect([&] {
            const std::size_t loaded = FingerprintOfNextLoad();
            Require(expected.Allows(loaded),
                    "The save that loads is neither the last completed one nor the next.");
            expected = {.completed = loaded};
        });
    }
    run.Step("one more start");
    run.Start();
    run.figures.Set("sales", Save().GetCheckouts() - firstCheckouts);
}

}  // namespace playtest
