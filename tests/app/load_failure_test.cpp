#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "app/support/game_process.h"
#include "base/text.h"
#include "engine/storage/files.h"
#include "game/save/save_slots.h"
#include "support/runtime_test.h"
#include "support/sanitizers.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using LoadFailureTest = tests::RuntimeTest;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The save that ships with the game, with a shop name so long that the save is as large as a save may be.
std::string LargestSave() {
    std::string save = engine::ReadFile(base::Folders().assets + "/supermarket_save.json").value();
    constexpr std::size_t SpareBytes = 4096;
    save = base::ReplaceAll(save, "\"Sunny Stop\"",
                            "\"" + std::string(engine::MaxReadBytes - save.size() - SpareBytes, 'A') + "\"");
    return save + std::string(engine::MaxReadBytes - save.size(), ' ');
}

/// The graphics driver's default compiles its shaders with a library that aborts the process when it finds no
/// memory, which the game cannot answer; this one draws without.
constexpr const char* Drawing = "GALLIUM_DRIVER=softpipe";

/// Far longer than a quit takes, for a busy machine.
constexpr double QuitPatience = 60;

std::string Read(const std::string& path) {
    return engine::ReadFile(path).value_or("");
}

TEST_F(LoadFailureTest, MemoryThatRunsOutInTheLoadRefusesTheStartAndChangesNoSave) {
    if (tests::Sanitized)
        GTEST_SKIP() << "A sanitizer's allocator ends the process when memory runs out, rather than throw.";
    // How much memory the game takes up to a first save, on this machine, with nothing to load.
    const std::string empty = folder + "/empty";
    std::int64_t started = 0;
    {
        GameProcess game(empty, GameStart{.output = folder + "/empty.txt", .variables = {Drawing}});
        ASSERT_TRUE(game.IsRunning());
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(empty + "/supermarket_save"); }, 120));
        started = game.PeakAddressSpace();
    }
    ASSERT_GT(started, 0);

    // Reading the largest save takes far more than this on top.
    constexpr std::int64_t Headroom = std::int64_t{256} << 20;
    const std::string data = folder + "/station";
    engine::WriteFileDurably(data + "/supermarket_save", LargestSave());
    const std::string before = Read(data + "/supermarket_save");
    const std::string output = folder + "/station.txt";
    GameProcess game(data, GameStart{.output = output,
                                     .addressSpace = static_cast<rlim_t>(started + Headroom),
                                     .variables = {Drawing}});
    ASSERT_TRUE(game.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return base::Contains(Read(output), "Cannot load the saved game"); }, 60))
        << Read(output);
    EXPECT_THAT(Read(output), testing::HasSubstr("there was not enough memory for it. Nothing was changed"));
    EXPECT_EQ(game.Quit(QuitPatience), 1) << "The game ends with a failure.";
    EXPECT_TRUE(Read(data + "/supermarket_save") == before) << "The save was changed.";
    for (const std::string_view slot : game::save_slots::saveNames)
        EXPECT_EQ(fs::exists(data + "/" + std::string(slot)), slot == "supermarket_save") << slot;
}

/// Every entry under `folder`, with its size for a file.
std::map<std::string, std::uintmax_t> Entries(const std::string& folder) {
    std::map<std::string, std::uintmax_t> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path()] = entry.is_regular_file() ? entry.file_size() : 0;
    return entries;
}

/// Files that stop the start, and what the game then says.
struct RefusedStart {
    std::string name;
    std::vector<std::string> files;
    std::string problem;
    std::string remedy;
    std::string text = {};  ///< What the files hold; without it, they are one byte larger than is read.
};

/// Preferences as large as a file that is read, which could not be written back with any more in them.
std::string LargestPreferences() {
    const std::string start = R"({"padding": ")", end = "\"}";
    return start + std::string(engine::MaxReadBytes - start.size() - end.size(), 'p') + end;
}

TEST_F(LoadFailureTest, AStartRefusedForItsFilesStartsNoServiceAndLeavesTheFolderAsItWas) {
    const RefusedStart starts[] = {
        {"saves",
         {"supermarket_save", "supermarket_save_1", "supermarket_save_2", "supermarket_save_3"},
         "The saved game could not be read",
         "are larger than the game ever writes one, so move them out of it to begin a new game"},
        {"preferences",
         {"preferences.json"},
         "The preferences could not be read",
         "they are larger than the game ever writes them, so move them out of"},
        {"largest-preferences",
         {"preferences.json"},
         "larger than 64 MB once written back",
         "they are larger than the game ever writes them, so move them out of",
         LargestPreferences()},
    };
    for (const RefusedStart& start : starts) {
        SCOPED_TRACE(start.name);
        const std::string data = folder + "/" + start.name, output = folder + "/" + start.name + ".txt";
        engine::WriteFileDurably(data + "/stand_ins.json", R"({"consent": {"answer": "AcceptAll"}})");
        for (const std::string& file : start.files) {
            engine::WriteFileDurably(data + "/" + file, start.text);
            if (start.text.empty()) fs::resize_file(data + "/" + file, engine::MaxReadBytes + 1);
        }
        const auto before = Entries(data);
        GameProcess game(data, output);
        ASSERT_TRUE(game.IsRunning());
        ASSERT_TRUE(WaitUntil([&] { return base::Contains(Read(output), start.problem); }, 60))
            << Read(output);
        EXPECT_EQ(game.Quit(QuitPatience), 1) << "The game ends with a failure.";
        EXPECT_THAT(Read(output), AllOf(HasSubstr(start.remedy), Not(HasSubstr("let this user read")),
                                        Not(HasSubstr("Warning:"))));
        EXPECT_EQ(Entries(data), before) << Read(output);
    }
}

}  // namespace
}  // namespace app
