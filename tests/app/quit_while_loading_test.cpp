// A quit that comes while the game is still putting a thousand saved boxes back on the lot.
#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

#include "app/support/game_process.h"
#include "driver/saves.h"
#include "engine/storage/files.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "support/runtime_test.h"
#include "support/sanitizers.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
class QuitWhileLoadingTest : public tests::RuntimeTest {
protected:
    /// Starts the game over `save` in a new data folder `name`, hands it to `loading` once it has read the
    /// save, with the slots as they were before, and answers what the game printed.
    template <class Loading>
    std::string StartAndWaitForTheRead(const std::string& name, const std::string& save, Loading loading);
};

constexpr int ExtraBoxes = 1000;
/// How soon the game must end after a quit.
constexpr double QuitSeconds = 1;

std::string Read(const std::string& path) {
    return engine::ReadFile(path).value_or("");
}

/// Hears when a file has been read and closed by anyone, which only the game does here. The world comes up
/// from the save just after it has been read.
class ReadWatch {
public:
    explicit ReadWatch(const std::string& path) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (watch >= 0 && inotify_add_watch(watch, path.c_str(), IN_CLOSE_NOWRITE) < 0) Close();
    }
    ReadWatch(const ReadWatch&) = delete;
    ~ReadWatch() { Close(); }

    bool IsWatching() const { return watch >= 0; }
    /// Whether the file has been read since the watch began.
    bool WasRead() {
        alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
        read |= watch >= 0 && ::read(watch, events, sizeof events) > 0;
        return read;
    }

private:
    void Close() {
        if (watch >= 0) close(std::exchange(watch, -1));
    }

    int watch;
    bool read = false;
};

/// The full station with a thousand boxes more on the lot, in layers, so that a fifth of them lie above the
/// height at which a single box would rest.
std::string StationWithBoxes() {
    game::SaveDatabase save = driver::FullStationSave();
    driver::LayOutRowsOfBoxes(save, ExtraBoxes);
    return game::WriteSave(save);
}

std::string NewestSlot(const std::string& data) {
    return data + "/" + std::string(game::save_slots::saveNames.front());
}

/// A data folder holding that station as its newest slot, with the consent given so that no question holds
/// the start.
void MakeStation(const std::string& data, const std::string& save) {
    engine::WriteFileDurably(NewestSlot(data), save);
    engine::WriteFileDurably(data + "/stand_ins.json", R"({"consent": {"answer": "AcceptAll"}})");
}

/// What each slot in `data` holds, and whether it is there.
std::vector<std::optional<std::string>> Slots(const std::string& data) {
    std::vector<std::optional<std::string>> slots;
    for (const std::string_view name : game::save_slots::saveNames)
        slots.push_back(engine::ReadFile(data + "/" + std::string(name)));
    return slots;
}

template <class Loading>
std::string QuitWhileLoadingTest::StartAndWaitForTheRead(const std::string& name, const std::string& save,
                                                         Loading loading) {
    const std::string data = folder + "/" + name, output = data + ".txt";
    MakeStation(data, save);
    const auto before = Slots(data);
    ReadWatch read(NewestSlot(data));
    EXPECT_TRUE(read.IsWatching());
    GameProcess game(data, output);
    EXPECT_TRUE(game.IsRunning());
    if (WaitUntil([&] { return read.WasRead(); }, 120)) {
        loading(game, data, before);
    } else {
        ADD_FAILURE() << "The game never read its save.";
    }
    return Read(output);
}

/// The boxes of a saved game, as its list counts them.
int BoxesIn(const std::string& save) {
    const game::SaveDatabase database = game::ReadSave(save);
    const int* count = database.Find<int>(game::keys::Cardboxes.countEntry, game::keys::Cardboxes.countKey);
    return count ? *count : 0;
}

/// How a quit at one moment of the start went.
enum class QuitLanded { DuringTheLoad, AfterIt };

// SIGTERM reaches the game as the same quit event that closing its window sends, so this stands for both.
TEST_F(QuitWhileLoadingTest, ASignalWhileTheBoxesComeBackEndsTheGameAtOnceAndChangesNoSlot) {
    if (tests::Sanitized)
        GTEST_SKIP() << "A sanitizer's checks at the end of the process take longer than the second allowed.";
    const std::string save = StationWithBoxes();
    const int boxes = BoxesIn(save);

    // How long the load lasts on this machine, from the reading of the save to the first save after it.
    double loadSeconds = 0;
    const std::string measured = StartAndWaitForTheRead(
        "measured", save, [&](GameProcess&, const std::string& data, const auto& before) {
            const auto begun = Clock::now();
            EXPECT_TRUE(WaitUntil([&] { return Slots(data) != before; }, 120));
            loadSeconds = std::chrono::duration<double>(Clock::now() - begun).count();
        });
    ASSERT_FALSE(HasFailure()) << measured;
    ASSERT_GT(loadSeconds, 0.2) << "The boxes came back too quickly for a quit to fall among them.";

    // A busy machine may bring the world up sooner than it did when measured, so that the quit comes after
    // the load: a slot that the quit then writes holds the whole world, and the quit is tried again earlier.
    const auto quitAfter = [&](double seconds, const std::string& name) {
        QuitLanded landed = QuitLanded::AfterIt;
        const std::string printed = StartAndWaitForTheRead(
            name, save, [&](GameProcess& game, const std::string& data, const auto& before) {
                std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                EXPECT_EQ(game.Quit(QuitSeconds), 0)
                    << "The game went on for more than a second after the quit, or did not end well: "
                    << game.Ending();
                const auto after = Slots(data);
                if (after == before) landed = QuitLanded::DuringTheLoad;
                for (std::size_t slot = 0; slot < after.size(); ++slot) {
                    if (after[slot] != before[slot])
                        EXPECT_EQ(BoxesIn(after[slot].value_or("{}")), boxes)
                            << "What was half loaded was saved.";
                }
            });
        if (HasFailure()) ADD_FAILURE() << printed;
        return landed;
    };
    constexpr int MostTries = 4;
    double delay = loadSeconds / 2;
    bool landedDuringTheLoad = false;
    for (int attempt = 1; attempt <= MostTries && !landedDuringTheLoad && !HasFailure(); ++attempt) {
        landedDuringTheLoad =
            quitAfter(delay, "station" + std::to_string(attempt)) == QuitLanded::DuringTheLoad;
        delay /= 2;
    }
    EXPECT_TRUE(landedDuringTheLoad) << "No quit fell within the load, which took " << loadSeconds
                                     << " s when measured.";
}

/// Every file in `data` and what it holds.
std::map<std::string, std::string> Files(const std::string& data) {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(data))
        files[file.path().filename().string()] = Read(file.path().string());
    return files;
}

// A slot of a hundred thousand boxes took 41 s to read, and a quit meanwhile waited for the read to end.
TEST_F(QuitWhileLoadingTest, ASignalWhileALargeSaveIsReadEndsTheGameAtOnceAndChangesNothing) {
    if (tests::Sanitized)
        GTEST_SKIP() << "A sanitizer's checks at the end of the process take longer than the second allowed.";
    constexpr int LargeSave = 100'000;
    game::SaveDatabase database = driver::FullStationSave();
    driver::LayOutRowsOfBoxes(database, LargeSave);
    std::map<std::string, std::string> files;
    const std::string printed = StartAndWaitForTheRead(
        "large", game::WriteSave(database), [&](GameProcess& game, const std::string& data, const auto&) {
            files = Files(data);
            EXPECT_EQ(game.Quit(QuitSeconds), 0)
                << "The game went on for more than a second after the quit, or did not end well: "
                << game.Ending();
            files.erase(".lock");
            const auto after = Files(data);
            std::string names;
            for (const auto& [name, _] : after) names += " " + name;
            // What the files hold runs to megabytes, too long to show.
            EXPECT_TRUE(after == files) << "The folder holds" << names << ", and not as it did.";
        });
    EXPECT_FALSE(HasFailure()) << printed;
}

}  // namespace
}  // namespace app
