// A quit that comes while the game is still putting a thousand saved boxes back on the lot.
#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "app/support/game_process.h"
#include "base/format.h"
#include "base/text.h"
#include "driver/saves.h"
#include "engine/storage/files.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_records.h"
#include "game/save/save_slots.h"
#include "game/support/save_files.h"
#include "support/runtime_test.h"
#include "support/sanitizers.h"

namespace app {
namespace {

/// Of the start, at which a quit is sent.
enum class Moment {
    SaveRead,   ///< The newest slot's file has been read, and is being made sense of.
    LoadBegun,  ///< The world has begun to come up from the save, before the boxes come back.
};

class QuitWhileLoadingTest : public tests::RuntimeTest {
protected:
    /// Starts the game over `save` in a new data folder `name`, hands it to `loading` once the start has
    /// reached `moment`, with the slots as they were before, and answers what the game printed.
    template <class Loading>
    std::string StartAndWaitFor(Moment moment, const std::string& name, const std::string& save,
                                Loading loading);
};

constexpr int ExtraBoxes = 1000;
/// How soon the game must end after a quit.
constexpr double QuitSeconds = 1;

std::string Read(const std::string& path) {
    return engine::ReadFile(path).value_or("");
}

/// What the game prints as the load begins to bring the world up, before the boxes come back.
constexpr std::string_view LoadBegun = "Leaving out GymMachine_";

/// Hears when a file has been read and closed by anyone, which only the game does here.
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

/// Adds a gym machine that stands off the grounds, which the load leaves out, and says so as it begins to
/// bring up the floor.
void AddMachineOffTheGrounds(game::SaveDatabase& save) {
    const game::keys::List& list = game::keys::GymMachines;
    const int index = tests::CountOf(save, list);
    game::GymMachineSaveTable machine;
    machine.FurnitureIndex = index;
    machine.FurniturePosition = glm::vec3(0, -1e6f, 0);
    save.Set(list.entry, base::Format("{0}{1}", list.prefix, index), machine);
    save.Set(list.countEntry, list.countKey, index + 1);
}

/// The full station with a thousand boxes more on the lot, in layers, so that a fifth of them lie above the
/// height at which a single box would rest.
std::string StationWithBoxes() {
    game::SaveDatabase save = driver::FullStationSave();
    driver::LayOutRowsOfBoxes(save, ExtraBoxes);
    AddMachineOffTheGrounds(save);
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

template <class Loading>
std::string QuitWhileLoadingTest::StartAndWaitFor(Moment moment, const std::string& name,
                                                  const std::string& save, Loading loading) {
    const std::string data = folder + "/" + name, output = data + ".txt";
    MakeStation(data, save);
    const auto before = tests::SlotFiles(data);
    ReadWatch read(NewestSlot(data));
    EXPECT_TRUE(read.IsWatching());
    GameProcess game(data, output);
    EXPECT_TRUE(game.IsRunning());
    const auto reached = [&] {
        return moment == Moment::SaveRead ? read.WasRead() : base::Contains(Read(output), LoadBegun);
    };
    if (WaitUntil([&] { return reached() || game.Ended(); }, 120) && !game.Ended()) {
        loading(game, data, before);
    } else {
        ADD_FAILURE() << "The start never came so far. " << game.Ending();
    }
    return Read(output);
}

/// The boxes of a saved game, as its list counts them.
int BoxesIn(const std::string& save) {
    return tests::CountOf(game::ReadSave(save), game::keys::Cardboxes);
}

/// How a quit at one moment of the start went.
enum class QuitLanded { DuringTheLoad, AfterIt };

// SIGTERM reaches the game as the same quit event that closing its window sends, so this stands for both.
TEST_F(QuitWhileLoadingTest, ASignalWhileTheBoxesComeBackEndsTheGameAtOnceAndChangesNoSlot) {
    if (tests::Sanitized)
        GTEST_SKIP() << "A sanitizer's checks at the end of the process take longer than the second allowed.";
    const std::string save = StationWithBoxes();
    const int boxes = BoxesIn(save);

    // The quit comes as soon as the load is seen to have begun. A busy machine may bring the world up before
    // the quit is taken, so that the quit comes after the load: a slot that the quit then writes holds the
    // whole world, and the quit is tried again.
    const auto quitAsTheLoadBegins = [&](const std::string& name) {
        QuitLanded landed = QuitLanded::AfterIt;
        const std::string printed = StartAndWaitFor(
            Moment::LoadBegun, name, save,
            [&](GameProcess& game, const std::string& data, const auto& before) {
                EXPECT_EQ(game.Quit(QuitSeconds), 0)
                    << "The game went on for more than a second after the quit, or did not end well: "
                    << game.Ending();
                const auto after = tests::SlotFiles(data);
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
    bool landedDuringTheLoad = false;
    for (int attempt = 1; attempt <= MostTries && !landedDuringTheLoad && !HasFailure(); ++attempt)
        landedDuringTheLoad =
            quitAsTheLoadBegins("station" + std::to_string(attempt)) == QuitLanded::DuringTheLoad;
    EXPECT_TRUE(landedDuringTheLoad) << "No quit fell within the load in " << MostTries << " tries.";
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
    const std::string printed = StartAndWaitFor(
        Moment::SaveRead, "large", game::WriteSave(database),
        [&](GameProcess& game, const std::string& data, const auto&) {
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
