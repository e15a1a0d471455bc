/*
 * Exercises the save store alone, without the rest of the game, over real files in a data folder.
 * Tests write slot files by hand or let the store write them, load, save a few times while
 * watching which slot the index names, and then load again in a fresh runtime to see what reached
 * the disk. Four slots take turns, and the preferences remember the last one written. Dollar
 * amounts often double as labels for slots, so the balance after a load tells which slot was
 * chosen. Disk failures come from a shared hook that is asked at every step of a write and stays
 * set until it is cleared.
 */
#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/scene/template.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "game/save/data_saver.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "game/support/unreadable_saves.h"
#include "support/engine_test.h"
#include "support/small_disk.h"

namespace game {
namespace {

using save_slots::GetLastSaveIndex;
using save_slots::GetPath;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The balance in the initial save that ships as a text resource. The two have to change together.
constexpr float StartingDollars = 450;

// The second argument lands right after the PlayerData table, so it has to begin with a comma to
// keep the text valid.
std::string SaveWith(const std::string& playerValues, const std::string& otherTables = "") {
    return R"({"PlayerData": {"Player": {)" + playerValues + "}}" + otherTables + "}";
}

std::string SaveWithDollars(int dollars) {
    return SaveWith(R"("Dollars": {"float": )" + std::to_string(dollars) + "}");
}

// The number ranks saves against one another, ahead of the index in the preferences and of file
// times.
std::string NumberedSave(int dollars, int number) {
    return SaveWith(R"("Dollars": {"float": )" + std::to_string(dollars) + "}",
                    R"(, "Save": {"Save": {"SaveNumber": {"int": )" + std::to_string(number) + "}}}");
}

/// Everything in the data folder, by name.
std::map<std::string, std::string> FilesOfTheDataFolder() {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(base::Folders().data)) {
        const std::string name = file.path().filename();
        // Folders are noted but not entered. Comparing two of these maps reveals changed contents
        // as well as files that came or went, such as a temporary file left behind.
        files[name] = file.is_regular_file() ? engine::ReadFile(file.path()).value() : "(folder)";
    }
    return files;
}

std::array<std::optional<std::string>, 4> SlotContents() {
    std::array<std::optional<std::string>, 4> contents;
    // A slot without a file stays empty in the array, which keeps it apart from a file with no
    // text in it.
    for (int slot = 0; slot < 4; ++slot) contents[slot] = engine::ReadFile(GetPath(slot));
    return contents;
}

/// The save store alone, over real files.
class SaveTest : public tests::EngineTest {
protected:
    // A load can be refused without throwing, so a test that expects that has to ask IsDataLoaded
    // on the result.
    static DataSaver& Load(bool forceNew = false) {
        auto& saver = engine::CreateNode("Save").Add<DataSaver>();
        saver.LoadData(forceNew);
        return saver;
    }

    // Ends the runtime that owned the earlier saver, so references to that one must not be used
    // afterwards. Only what was written to disk comes back.
    DataSaver& Reload() {
        RestartRuntime();
        return Load();
    }

    /// Starts again over an empty data folder.
    DataSaver& LoadAfresh() {
        RestartRuntime();
        std::filesystem::remove_all(base::Folders().data);
        return Load();
    }

    // Slots beyond the given texts keep what they had. The index is set in memory: a test that
    // restarts before loading has to save the preferences first, or the index is lost.
    static void WriteSlots(int newest, const std::vector<std::string>& texts) {
        for (int slot = 0; slot < std::ssize(texts); ++slot)
            engine::WriteFileDurably(GetPath(slot), texts[slot]);
        engine::Preferences().SetInt(std::string(save_slots::LastSaveIndexKey), newest);
    }

    static DataSaver& LoadText(const std::string& text) {
        WriteSlots(0, {text});
        return Load();
    }

    static void FailWrites(engine::WriteStep step, const std::string& pathPart) {
        // Copies the step and the path part, because the hook outlives this call. The part matches
        // anywhere in a path, so supermarket_save covers all four slots while a full slot path
        // picks out one.
        base::Static<engine::WriteFaults>().inject = [=](engine::WriteStep at, const std::string& path) {
            return at == step && path.find(pathPart) != std::string::npos ? ENOSPC : 0;
        };
    }
};

TEST_F(SaveTest, FirstStartCopiesTheInitialSaveAndSavesTakeTurnsOverFourSlots) {
    DataSaver& saver = Load();
    EXPECT_EQ(saver.GetDollars(), StartingDollars);
    EXPECT_EQ(engine::ReadFile(GetPath(0)), engine::LoadTextResource("supermarket_save"));
    EXPECT_FALSE(WasLogged("unusable"));

    // The initial copy sits in slot 0, so the first save goes to 1 and the fifth is back at 1.
    // Five saves of one dollar make 455 after the reload.
    for (const int slot : {1, 2, 3, 0, 1}) {
        saver.IncreaseDollars(1);
        EXPECT_EQ(GetLastSaveIndex(), slot);
    }
    EXPECT_EQ(Reload().GetDollars(), StartingDollars + 5);

    RestartRuntime();
    // Forcing a new game passes over the slots just written, although they are sound, and begins
    // at the initial balance again.
    EXPECT_EQ(Load(true).GetDollars(), StartingDollars);
}

TEST_F(SaveTest, UnusableSlotFallsBackToTheOneBeforeAndLeavesTheIndex) {
    const std::string whole = SaveWithDollars(99);
    // Runs from no text at all, through a text one character short and wrong types at various
    // depths, to an integer out of range. The last nests 100,000 arrays, which would exhaust the
    // stack of a parser that recursed without a limit.
    const std::string unusable[] = {
        "",
        whole.substr(0, whole.size() - 1),
        "\xff\xfe garbage",
        "[1, 2]",
        R"({"PlayerData": 3})",
        R"({"Shelves": {"Shelves": {}}})",
        SaveWith(R"("Dollars": {"text": "many"})"),
        SaveWith(R"("DayNumber": {"int": 1e40})"),
        SaveWith(R"("x": )" + std::string(100'000, '[') + std::string(100'000, ']'))};
    for (const std::string& text : unusable) {
        SCOPED_TRACE(text.substr(0, 60));
        RestartRuntime();
        // The index names slot 2, so 11 proves that the search steps back to slot 1; stepping
        // forward would give 9. The load itself must not move the index.
        WriteSlots(2, {SaveWithDollars(10), SaveWithDollars(11), text, SaveWithDollars(9)});
        EXPECT_EQ(Load().GetDollars(), 11);
        EXPECT_EQ(GetLastSaveIndex(), 2);
    }
    EXPECT_TRUE(WasLogged("supermarket_save_2 is unusable"));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Exception catch: ")));
}

TEST_F(SaveTest, FallbackWrapsRoundAndEndsAtTheInitialSave) {
    // Slot 0 is damaged, the one before it wraps round to slot 3, which is damaged too, and slot 2
    // then gives 12.
    WriteSlots(0, {"{}", SaveWithDollars(11), SaveWithDollars(12), "{}"});
    EXPECT_EQ(Load().GetDollars(), 12);

    RestartRuntime();
    // With nothing to fall back on, the initial save is put in slot 0 and the index moves there
    // from 3.
    WriteSlots(3, {"{}", "{}", "{}", "{}"});
    EXPECT_EQ(Load().GetDollars(), StartingDollars);
    EXPECT_EQ(GetLastSaveIndex(), 0);
}

TEST_F(SaveTest, WithoutAValidIndexTheNewestSlotLoadsAndSavingGoesOnAfterIt) {
    using namespace std::chrono_literals;
    // Sets times explicitly, since files written one right after another may be too close in time
    // to tell apart.
    const auto age = [](int slot, std::chrono::hours hours) {
        std::filesystem::last_write_time(GetPath(slot),
                                         std::filesystem::file_time_type::clock::now() - hours);
    };
    struct Case {
        std::string lost;
        std::vector<std::string> slots;
        std::function<void()> touch;
        int newest;
    };
    const Case cases[] = {
        {"numbered",
         {NumberedSave(10, 5), NumberedSave(11, 6), NumberedSave(12, 3), NumberedSave(13, 4)},
         {},
         1},
        {"by time, as earlier builds wrote them",
         {SaveWithDollars(10), SaveWithDollars(11), SaveWithDollars(12), SaveWithDollars(13)},
         [&] {
             for (const int slot : {0, 1, 3}) age(slot, 2h);
             age(2, 1h);
         },
         2},
        {"a numbered one beats an older build's",
         {SaveWithDollars(10), NumberedSave(11, 1), SaveWithDollars(12)},
         [&] { age(1, 5h); },
         1},
        {"the newest damaged",
         {NumberedSave(10, 7), "{}", NumberedSave(12, 6),
          SaveWith(R"("Dollars": {"text": "many"})", R"(, "Save": {"Save": {"SaveNumber": {"int": 9}}})")},
         {},
         0},
    };
    for (const Case& test : cases) {
        // Three ways to lose the index: its key deleted, the whole preferences file gone, and the
        // value 4, one past the last slot.
        for (const std::string lost : {"index", "preferences", "out of range"}) {
            SCOPED_TRACE(test.lost + ", " + lost);
            RestartRuntime();
            for (int slot = 0; slot < 4; ++slot) std::filesystem::remove(GetPath(slot));
            WriteSlots(0, test.slots);
            if (test.touch) test.touch();
            engine::Preferences().SetInt(std::string(save_slots::LastSaveIndexKey),
                                         lost == "out of range" ? 4 : 0);
            if (lost == "index") engine::Preferences().DeleteKey(std::string(save_slots::LastSaveIndexKey));
            // Writes the preferences before the file is removed on the next line. The other way
            // round, saving would put the file back.
            engine::Preferences().Save();
            if (lost == "preferences") std::filesystem::remove(base::Folders().data + "/preferences.json");
            RestartRuntime();

            DataSaver& saver = Load();
            EXPECT_EQ(saver.GetDollars(), 10 + test.newest);
            // Shows that saving goes on from the slot that was found. With slot 1 newest, the
            // balance goes from 11 to 111 and lands in slot 2, and the reload has to choose that
            // slot.
            saver.IncreaseDollars(100);
            EXPECT_EQ(GetLastSaveIndex(), (test.newest + 1) % 4);
            EXPECT_EQ(Reload().GetDollars(), 110 + test.newest);
        }
    }
}

TEST_F(SaveTest, EachSaveIsNumberedOneAboveTheOneItFollows) {
    Load().IncreaseDollars(1);
    Reload().IncreaseDollars(1);
    // The initial save has no number, so the first save is 1 in slot 1. The second follows a
    // restart and still gets 2, which means that the count is read back from the file.
    EXPECT_THAT(*engine::ReadFile(GetPath(2)), HasSubstr(R"("Save":{"Save":{"SaveNumber":{"int":2}}})"));
}

TEST_F(SaveTest, AThrowingListenerRefusesTheLoadWithoutCondemningTheSlot) {
    int calls = 0;
    DataSaver::OnDataLoaded().Subscribe(nullptr,
                                        [&] { throw base::Error("listener " + std::to_string(++calls)); });
    EXPECT_FALSE(LoadText(SaveWithDollars(77)).IsDataLoaded());
    // One call means that no other slot was tried after the listener threw. The fault is not in
    // the file, so the slot must not be treated as damaged, and the reload at the end reads 77
    // from it.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(DataSaver::RefusedLoad(), testing::Optional(testing::HasSubstr("listener 1")));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(AllOf(HasSubstr("listener 1. Nothing was changed: start again"),
                                           testing::Not(HasSubstr("memory")))));
    EXPECT_EQ(DataSaver::RefusedLoadKeys().remedy, SaveLoadFailed.remedy);
    EXPECT_EQ(Reload().GetDollars(), 77);
}

TEST_F(SaveTest, FailureAtAnyStepOfAWriteKeepsTheLastSaveAndStaysPending) {
    using enum engine::WriteStep;
    // Follows the balance that the next reload has to find. It goes up by one a round, once the
    // retry has written the sale that failed at first.
    float onDisk = Load().GetDollars();
    const std::pair<std::string, std::vector<engine::WriteStep>> writes[] = {
        {"supermarket_save", {Open, Write, Sync, Rename, SyncFolder}},
        {"preferences", {Open, Write, Sync, Rename}}};
    for (const auto& [file, steps] : writes) {
        for (const engine::WriteStep step : steps) {
            SCOPED_TRACE(file + std::to_string(static_cast<int>(step)));
            DataSaver& saver = Reload();
            ASSERT_EQ(saver.GetDollars(), onDisk);
            const int index = GetLastSaveIndex();
            const auto lastGood = engine::ReadFile(GetPath(index));

            const auto before = SlotContents();
            FailWrites(step, file);
            saver.IncreaseDollars(1);
            EXPECT_TRUE(saver.IsSavePending());
            EXPECT_EQ(TakeErrors().size(), 1u);
            EXPECT_EQ(engine::ReadFile(GetPath(index)), lastGood);
            // When the preferences fail, the slot has already been written and the index may have
            // moved on in memory. Only a failed slot has to leave the index where it was.
            if (file != "preferences") EXPECT_EQ(GetLastSaveIndex(), index);
            // A slot that holds the save already, but not yet for good, is the only one written.
            const auto after = SlotContents();
            int changed = 0;
            for (int slot = 0; slot < 4; ++slot) changed += before[slot] != after[slot];
            EXPECT_LE(changed, 1);

            base::Static<engine::WriteFaults>().inject = nullptr;
            // The timed save comes every 30 seconds, so 31 are enough for one retry now that the
            // fault is gone.
            ASSERT_TRUE(RunUntil([&] { return !saver.IsSavePending(); }, 31));
            ++onDisk;
        }
    }
}

TEST_F(SaveTest, AFileSizeLimitOrWritesThatTakeNothingFailTheSaveLikeAFullDisk) {
    // Below the size of any save.
    constexpr rlim_t LimitBytes = 512;
    const std::pair<std::string, std::string> faults[] = {{"a file size limit", "File too large"},
                                                          {"writes that take nothing", "Input/output error"}};
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(fault);
        DataSaver& saver = Reload();
        const auto before = FilesOfTheDataFolder();
        {
            // Held in an optional so that one block serves both faults; the limit is lifted when
            // the block ends, before the retry below.
            std::optional<tests::FileSizeLimit> limit;
            if (fault == "a file size limit")
                limit.emplace(LimitBytes);
            else
                base::Static<engine::WriteFaults>().offered = [](std::size_t) { return std::size_t{0}; };
            saver.IncreaseDollars(1);
            base::Static<engine::WriteFaults>().offered = nullptr;
        }
        EXPECT_TRUE(saver.IsSavePending());
        EXPECT_TRUE(saver.IsSaveFailing());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr(reason))));
        // A failed save leaves no trace at all, not even a temporary file or a changed index.
        EXPECT_EQ(FilesOfTheDataFolder(), before);

        // The saver retries by itself with the next timed save, and success clears the failing
        // state as well as the pending one.
        ASSERT_TRUE(RunUntil([&] { return !saver.IsSavePending(); }, 31));
        EXPECT_FALSE(saver.IsSaveFailing());
    }
}

TEST_F(SaveTest, ASlotThatCannotBeWrittenIsPassedOverAndTriedAgainInItsTurn) {
    using enum engine::WriteStep;
    const std::string slot = GetPath(1);
    const std::pair<std::string, std::function<void()>> faults[] = {
        {"a folder at the slot", [&] { std::filesystem::create_directory(slot); }},
        {"a folder at its temporary file", [&] { std::filesystem::create_directory(slot + ".tmp"); }},
        {"open", [&] { FailWrites(Open, slot); }},
        {"write", [&] { FailWrites(Write, slot); }},
        {"sync", [&] { FailWrites(Sync, slot); }},
        {"rename", [&] { FailWrites(Rename, slot); }},
    };
    for (const auto& [fault, make] : faults) {
        SCOPED_TRACE(fault);
        // Every fault begins with an empty folder and the initial save in slot 0, so that the
        // order of slots below is the same each time.
        DataSaver& saver = LoadAfresh();
        make();
        std::vector<int> written;
        for (int save = 0; save < 7; ++save) {
            saver.IncreaseDollars(1);
            EXPECT_FALSE(saver.IsSavePending());
            written.push_back(GetLastSaveIndex());
        }
        // Slot 1 would be first in turn and is skipped every time, so the others go round as 2, 3,
        // 0. The progress is on disk after every save, and so the skip is logged but not reported
        // as an error.
        EXPECT_THAT(written, ElementsAre(2, 3, 0, 2, 3, 0, 2));
        EXPECT_TRUE(WasLogged(slot));
        EXPECT_THAT(TakeErrors(), IsEmpty());

        base::Static<engine::WriteFaults>().inject = nullptr;
        std::filesystem::remove_all(slot);
        std::filesystem::remove_all(slot + ".tmp");
        // The last of the seven saves went to slot 2, so these two go to 3 and 0 and the next one
        // finds slot 1 usable again. Seven and three saves make the ten dollars of the reload.
        saver.IncreaseDollars(1);
        saver.IncreaseDollars(1);
        EXPECT_EQ(GetLastSaveIndex(), 0);
        saver.IncreaseDollars(1);
        EXPECT_EQ(GetLastSaveIndex(), 1);
        EXPECT_EQ(Reload().GetDollars(), StartingDollars + 10);
    }
}

TEST_F(SaveTest, WhenOnlyTheSlotOfTheNewestSaveCanBeWrittenSavesGoThere) {
    using enum engine::WriteStep;
    const auto others = [] { return std::vector{GetPath(1), GetPath(2), GetPath(3)}; };
    const std::pair<std::string, std::function<void()>> faults[] = {
        {"folders at their temporary files",
         [&] {
             // A folder under the name of the temporary file keeps that file from being opened,
             // while the slot itself stays free.
             for (const std::string& slot : others()) std::filesystem::create_directory(slot + ".tmp");
         }},
        {"their syncs failing",
         [&] {
             base::Static<engine::WriteFaults>().inject = [=](engine::WriteStep step,
                                                              const std::string& path) {
                 // Compares whole paths, so slot 0 is spared although its name is the beginning of
                 // the others.
                 return step == Sync && std::ranges::count(others(), path) ? EIO : 0;
             };
         }},
    };
    for (const auto& [fault, make] : faults) {
        SCOPED_TRACE(fault);
        DataSaver& saver = LoadAfresh();
        make();
        for (int save = 1; save <= 4; ++save) {
            saver.IncreaseDollars(1);
            EXPECT_FALSE(saver.IsSaveFailing());
            EXPECT_EQ(GetLastSaveIndex(), 0);
            // Slot 0 holds the newest save, and writing over it is the last resort. Its number has
            // to go up each time, from 1 to 4, to show that every save got there. The doubled
            // braces in the format stand for single ones.
            EXPECT_THAT(*engine::ReadFile(GetPath(0)),
                        HasSubstr(base::Format(R"("SaveNumber":{{"int":{0}}})", save)));
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());

        // They take their turns again as soon as they can.
        base::Static<engine::WriteFaults>().inject = nullptr;
        // Does nothing after the second fault, which left no such folders.
        for (const std::string& slot : others()) std::filesystem::remove(slot + ".tmp");
        saver.IncreaseDollars(1);
        EXPECT_NE(GetLastSaveIndex(), 0);
        EXPECT_EQ(Reload().GetDollars(), StartingDollars + 5);
    }
}

TEST_F(SaveTest, SavesThatCannotBeReadAreNeverWrittenAndStopANewGame) {
    // Covers every slot, the one the index names, and a pair without it. In no case is there a
    // sound save that can be read, so the load has to be refused.
    for (const std::vector<int>& unreadable : std::vector<std::vector<int>>{{0, 1, 2, 3}, {2}, {0, 3}}) {
        SCOPED_TRACE(testing::PrintToString(unreadable));
        RestartRuntime();
        // Good saves where they cannot be read, damaged ones elsewhere.
        WriteSlots(2, {"[]", "[]", "[]", "[]"});
        for (const int slot : unreadable) engine::WriteFileDurably(GetPath(slot), SaveWithDollars(slot));
        engine::Preferences().Save();
        RestartRuntime();
        // Taken while every file can still be read; inside the block below this would fail on the
        // value it asks for.
        const auto before = FilesOfTheDataFolder();
        {
            const tests::UnreadableSlots others(folder, unreadable);
            EXPECT_FALSE(Load().IsDataLoaded());
        }
        ASSERT_TRUE(DataSaver::RefusedLoad());
        std::vector<std::string> lines;
        for (const int slot : unreadable)
            lines.push_back("Cannot read " + GetPath(slot) + ": Permission denied");
        EXPECT_EQ(*DataSaver::RefusedLoad(), base::Join(lines, "\n"));
        EXPECT_THAT(TakeErrors(),
                    Contains(AllOf(HasSubstr("could not be read"), HasSubstr(GetPath(unreadable.front())),
                                   HasSubstr("let this user read"))));
        // Restarts before comparing, so that anything written while the old runtime ends would
        // show up too.
        RestartRuntime();
        EXPECT_EQ(FilesOfTheDataFolder(), before);
    }
}

TEST_F(SaveTest, ASlotThatCannotBeReadIsLeftAloneWhileTheOthersTakeTurns) {
    WriteSlots(2, {SaveWithDollars(10), SaveWithDollars(11), SaveWithDollars(12), SaveWithDollars(13)});
    engine::Preferences().Save();
    RestartRuntime();
    {
        const tests::UnreadableSlots others(folder, {3});
        DataSaver& saver = Load();
        EXPECT_EQ(saver.GetDollars(), 12);
        std::vector<int> written;
        for (int save = 0; save < 4; ++save) {
            saver.IncreaseDollars(1);
            written.push_back(GetLastSaveIndex());
        }
        // After slot 2 the turn would be that of slot 3, which cannot be read. It is skipped,
        // because a save there might replace progress newer than the 12 dollars loaded.
        EXPECT_THAT(written, ElementsAre(0, 1, 2, 0));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetPath(3) + ": Permission denied")));
    EXPECT_EQ(engine::ReadFile(GetPath(3)), SaveWithDollars(13));
}

TEST_F(SaveTest, ASlotThatCannotBeReadIsToldOnceWhateverItsFileTime) {
    using namespace std::chrono_literals;
    WriteSlots(3, {NumberedSave(10, 1), NumberedSave(11, 2), NumberedSave(12, 3), NumberedSave(13, 4)});
    engine::Preferences().Save();
    // As after a clock that went back, or a backup put back.
    std::filesystem::last_write_time(GetPath(3), std::filesystem::file_time_type::clock::now() - 24h);
    // One start of the game as far as the notices go: load, take the list, then mark it as told.
    // The list is copied before the marking, which is what makes the next start return an empty
    // one.
    const auto startAndTell = [&] {
        RestartRuntime();
        const tests::UnreadableSlots others(folder, {3});
        DataSaver& saver = Load();
        TakeErrors();
        const auto passedOver = saver.PassedOverSaves();
        saver.PassedOverSavesTold();
        return passedOver;
    };
    const std::string told = "Cannot read " + GetPath(3) + ": Permission denied";
    EXPECT_THAT(startAndTell(), ElementsAre(told));
    EXPECT_THAT(startAndTell(), IsEmpty());

    // Another file in its place is told of again.
    engine::WriteFileDurably(GetPath(3), NumberedSave(13, 4));
    // The text is the same as before, but a durable write puts a new file in place by a rename,
    // and that is enough to count as another one.
    EXPECT_THAT(startAndTell(), ElementsAre(told));
}

TEST_F(SaveTest, DamagedSlotsAreKeptAsideUnderNamesOfTheirOwnBeforeANewGame) {
    const std::vector<std::string> damaged = {"{}", "\xff garbage", "", R"({"PlayerData": 3})"};
    // NFS cannot refuse to replace in a rename; some file systems have no hard links either.
    const std::pair<const char*, std::function<int(engine::WriteStep)>> fileSystems[] = {
        {"local", [](engine::WriteStep) { return 0; }},
        {"no rename that refuses to replace",
         [](engine::WriteStep step) { return step == engine::WriteStep::RenameAside ? EINVAL : 0; }},
        {"nor links",
         [](engine::WriteStep step) {
             return step == engine::WriteStep::RenameAside ? EINVAL
                    : step == engine::WriteStep::LinkAside ? EPERM
                                                           : 0;
         }},
    };
    for (const auto& [fileSystem, fault] : fileSystems) {
        // Two rounds on each file system. The first clears away earlier copies and gets the plain
        // name; the second finds that name taken and has to use -2.
        for (const std::string copy : {".damaged", ".damaged-2"}) {
            SCOPED_TRACE(std::string(fileSystem) + copy);
            RestartRuntime();
            for (int slot = 0; slot < 4 && copy == ".damaged"; ++slot) {
                for (const char* earlier : {".damaged", ".damaged-2"})
                    std::filesystem::remove_all(GetPath(slot) + earlier);
            }
            WriteSlots(1, damaged);
            std::filesystem::remove(GetPath(2));
            // Slot 2 becomes a folder in place of a file, so moving aside has to work for that as
            // well.
            std::filesystem::create_directory(GetPath(2));
            // Both fallbacks are driven from here: EINVAL for a rename that may not replace, and
            // EPERM for the hard link that is tried next. The other steps go through, so the new
            // game can still be saved.
            base::Static<engine::WriteFaults>().inject = [=](engine::WriteStep step, const std::string&) {
                return fault(step);
            };
            DataSaver& saver = Load();
            EXPECT_EQ(saver.GetDollars(), StartingDollars);
            std::vector<std::string> copies;
            for (int slot = 0; slot < 4; ++slot) copies.push_back(GetPath(slot) + copy);
            EXPECT_EQ(saver.DamagedCopies(), copies);
            for (int slot = 0; slot < 4; ++slot) {
                if (slot != 2) EXPECT_EQ(engine::ReadFile(copies[slot]), damaged[slot]);
            }
            EXPECT_TRUE(std::filesystem::is_directory(copies[2]));
            EXPECT_EQ(engine::ReadFile(GetPath(0)), engine::LoadTextResource("supermarket_save"));
            saver.IncreaseDollars(1);
            EXPECT_FALSE(saver.IsSavePending());
            TakeErrors();
        }
        // The second round must not have replaced the copy that the first one made.
        EXPECT_EQ(engine::ReadFile(GetPath(0) + ".damaged"), damaged[0]);
    }
    EXPECT_THAT(Reload().DamagedCopies(), IsEmpty());
}

TEST_F(SaveTest, ADamagedSlotIsKeptAsideBeforeASaveGoesOverIt) {
    const std::string damaged = SaveWith(R"("Dollars": {"text": "many"})");
    WriteSlots(3, {SaveWithDollars(10), SaveWithDollars(11), SaveWithDollars(12), damaged});
    DataSaver& saver = Load();
    EXPECT_EQ(saver.GetDollars(), 12);
    // Loading leaves the damaged slot in place, since slot 2 gives a game to go on with. It is
    // moved only when a save needs its slot.
    EXPECT_TRUE(std::filesystem::exists(GetPath(3)));
    // Four saves bring every slot its turn, slot 3 included, and take the balance from 12 to 16.
    for (int save = 0; save < 4; ++save) saver.IncreaseDollars(1);
    EXPECT_EQ(engine::ReadFile(GetPath(3) + ".damaged"), damaged);
    EXPECT_TRUE(WasLogged("supermarket_save_3 is kept aside as " + GetPath(3) + ".damaged"));
    EXPECT_EQ(Reload().GetDollars(), 16);
    TakeErrors();
}

TEST_F(SaveTest, ADamagedSlotThatIsGoneByItsTurnIsWrittenWithoutAWord) {
    WriteSlots(3, {SaveWithDollars(10), SaveWithDollars(11), SaveWithDollars(12), "{}"});
    DataSaver& saver = Load();
    TakeErrors();
    // Removed between the load, which found it damaged, and its turn to be written. There is
    // nothing left to keep aside, and that must not count as a failure.
    std::filesystem::remove(GetPath(3));
    for (int save = 0; save < 4; ++save) saver.IncreaseDollars(1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(*engine::ReadFile(GetPath(3)), HasSubstr(R"("Dollars":{"float":)"));
    EXPECT_FALSE(std::filesystem::exists(GetPath(3) + ".damaged"));
    EXPECT_EQ(Reload().GetDollars(), 16);
}

TEST_F(SaveTest, NoSaveIsWrittenTooLargeToReadAndOneThatIsIsToldAndLeftAsItIs) {
    DataSaver& saver = Load();
    saver.IncreaseDollars(1);
    const auto before = FilesOfTheDataFolder();
    // The name alone is as long as the largest file that can be read, so the save around it is
    // bound to be over the limit.
    saver.SetShopName(std::string(engine::MaxReadBytes, 'x'));
    saver.SaveData();
    EXPECT_TRUE(saver.IsSavePending());
    EXPECT_TRUE(saver.IsSaveFailing());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("larger than 64 MB"))));
    EXPECT_EQ(FilesOfTheDataFolder(), before);

    // As earlier builds could write it, and newer than the save that loads.
    RestartRuntime();
    engine::WriteFileDurably(GetPath(2), "");
    // Extends the empty file to one byte over the limit without writing 64 MB of data.
    std::filesystem::resize_file(GetPath(2), engine::MaxReadBytes + 1);
    DataSaver& later = Load();
    EXPECT_EQ(later.GetDollars(), StartingDollars + 1);
    // Too large is treated like unreadable, not like damaged: the slot is told of, never moved
    // aside and never written, as its size after four more saves shows.
    EXPECT_THAT(later.PassedOverSaves(),
                ElementsAre("Cannot read " + GetPath(2) + ": it is larger than 64 MB"));
    EXPECT_THAT(later.DamagedCopies(), IsEmpty());
    for (int save = 0; save < 4; ++save) later.IncreaseDollars(1);
    EXPECT_EQ(std::filesystem::file_size(GetPath(2)), engine::MaxReadBytes + 1);
    EXPECT_FALSE(std::filesystem::exists(GetPath(2) + ".damaged"));
    TakeErrors();
}

TEST_F(SaveTest, TheSaveWithTheHighestNumberLoadsWhateverTheIndexSays) {
    struct Case {
        std::string name;
        int index;
        std::vector<std::string> slots;
        int newest;
    };
    const Case cases[] = {
        {"an index left behind",
         0,
         {NumberedSave(10, 100), NumberedSave(11, 101), NumberedSave(12, 102), NumberedSave(13, 103)},
         3},
        {"an index on a damaged slot",
         1,
         {NumberedSave(10, 100), "{}", NumberedSave(12, 102), NumberedSave(13, 103)},
         3},
        {"an index on a damaged slot just before the newest",
         1,
         {NumberedSave(10, 100), "{}", NumberedSave(12, 102), NumberedSave(13, 101)},
         2},
        {"a tie goes to the index", 1, {NumberedSave(10, 7), NumberedSave(11, 7), NumberedSave(12, 6)}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RestartRuntime();
        std::filesystem::remove_all(base::Folders().data);
        WriteSlots(test.index, test.slots);
        DataSaver& saver = Load();
        EXPECT_EQ(saver.GetDollars(), 10 + test.newest);
        saver.IncreaseDollars(100);
        // The first save must not go over the one just loaded, or a failure in the middle could
        // cost both. That slot therefore still has its original text at this point.
        EXPECT_EQ(engine::ReadFile(GetPath(test.newest)), test.slots[test.newest]);
        saver.IncreaseDollars(100);
        // With slot 3 newest, 13 and two saves of 100 make 213. The two new saves need higher
        // numbers than the one they follow for the reload to find them.
        EXPECT_EQ(Reload().GetDollars(), 210 + test.newest);
        TakeErrors();
    }
}

TEST_F(SaveTest, SavesGoOnFromTheNewestWhenTheIndexCannotBeWritten) {
    DataSaver& saver = Load();
    // A folder in the place of the temporary file makes every write of the preferences fail, while
    // the slots can still be written.
    std::filesystem::create_directory(base::Folders().data + "/preferences.json.tmp");
    for (int save = 0; save < 3; ++save) saver.IncreaseDollars(1);
    TakeErrors();
    for (int start = 0; start < 3; ++start) {
        DataSaver& later = Reload();
        // The index on disk is out of date throughout, so the number in the slots has to lead to
        // the newest save: 453 at the first start, then 454 and 455.
        EXPECT_EQ(later.GetDollars(), StartingDollars + 3 + start);
        later.IncreaseDollars(1);
        TakeErrors();
    }
    std::filesystem::remove(base::Folders().data + "/preferences.json.tmp");
    RestartRuntime();
    TakeErrors();
}

TEST_F(SaveTest, WhileTheDiskFailsEachSaveCostsOneAttempt) {
    DataSaver& saver = Load();
    int attempts = 0;
    base::Static<engine::WriteFaults>().inject = [&](engine::WriteStep step, const std::string& path) {
        if (path.find("supermarket_save") == std::string::npos) return 0;
        // Counts an attempt when its file is opened; the attempt then fails at the sync. Paths
        // other than the slots returned above, so writes of the preferences are not counted.
        if (step == engine::WriteStep::Open) ++attempts;
        return step == engine::WriteStep::Sync ? EIO : 0;
    };
    std::vector<int> perSale;
    for (int sale = 0; sale < 4; ++sale) {
        attempts = 0;
        saver.IncreaseDollars(1);
        perSale.push_back(attempts);
    }
    // The other three once each at the first failure and then the newest; later, one of them and the newest.
    EXPECT_THAT(perSale, ElementsAre(4, 2, 2, 2));
    EXPECT_TRUE(saver.IsSavePending());
    TakeErrors();

    base::Static<engine::WriteFaults>().inject = nullptr;
    saver.IncreaseDollars(1);
    EXPECT_FALSE(saver.IsSavePending());
    // The four sales that failed stayed in memory, and the first save that succeeds carries them
    // too: 450 + 4 + 1.
    EXPECT_EQ(Reload().GetDollars(), StartingDollars + 5);
}

TEST_F(SaveTest, GameStartsEvenWhenTheInitialSaveIsUnwritableOrBroken) {
    FailWrites(engine::WriteStep::Open, "supermarket_save");
    // The slot cannot be written, but the initial save is still used from memory, and one error
    // tells of it.
    EXPECT_EQ(Load().GetDollars(), StartingDollars);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    // Points the assets at a folder without an initial save. The game then begins with an empty
    // save, so the balance is 0 and the 5 added below is all that comes back.
    settings.paths.assets = folder;
    DataSaver& saver = Reload();
    EXPECT_TRUE(saver.IsDataLoaded());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("initial save is missing")));
    saver.IncreaseDollars(5);
    EXPECT_EQ(Reload().GetDollars(), 5);
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheLoadOrAfterClearing) {
    auto& saver = engine::CreateNode("Save").Add<DataSaver>();
    // Before a load the saver has nothing to build on, and a save now could replace real progress
    // with an almost empty one.
    saver.IncreaseDollars(1);
    EXPECT_FALSE(std::filesystem::exists(GetPath(1)));

    saver.LoadData(false);
    saver.IncreaseDollars(1);
    DataSaver::ClearLocalSave();
    saver.IncreaseDollars(1);
    saver.SaveCistern(0, 5, false);
    // Long enough for the timed save to come round, so both the immediate save and the pending one
    // are shown to be dropped after the clearing.
    RunSeconds(31);
    for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(std::filesystem::exists(GetPath(slot)));
}

TEST_F(SaveTest, HeldSavesNestAndTheLastReleaseWritesOnceWhatWasAskedMeanwhile) {
    DataSaver& saver = Load();
    const int newest = GetLastSaveIndex();
    {
        const SavesHeld around;
        {
            const SavesHeld sale;
            saver.IncreaseDollars(1);
            saver.IncreaseCheckouts(1);
        }
        EXPECT_EQ(GetLastSaveIndex(), newest) << "The sale's release let go of the hold around it";
    }
    // Two changes under the holds moved the index by just one slot, so they were written together
    // when the outer hold ended.
    EXPECT_EQ(GetLastSaveIndex(), (newest + 1) % 4);
    EXPECT_EQ(Reload().GetCheckouts(), 1);
}

TEST_F(SaveTest, AHoldTakenWithoutASaverHoldsNothing) {
    std::optional<SavesHeld> early;
    EXPECT_NO_THROW(early.emplace());
    DataSaver& saver = Load();
    const int newest = GetLastSaveIndex();
    saver.IncreaseDollars(1);
    EXPECT_EQ(GetLastSaveIndex(), (newest + 1) % 4) << "A saver made later was held.";
    // The hold ends after a saver has come into being that it never held. Its release must leave
    // that saver alone.
    EXPECT_NO_THROW(early.reset());
}

TEST_F(SaveTest, PendingWritesWaitForTheTimedSaveWhichImmediateOnesDoNotDelay) {
    DataSaver& saver = Load();
    RunSeconds(20);
    // Saves at once, to slot 1, at 20 seconds. The cistern below is only marked as pending.
    saver.IncreasePremium(1);
    saver.SaveCistern(0, 5, false);
    RunSeconds(9.9);
    EXPECT_EQ(GetLastSaveIndex(), 1);
    // The total reaches 30.1 seconds and the timed save goes to slot 2. Had the immediate save at
    // 20 seconds started the wait again, nothing would happen before 50.
    RunSeconds(0.2);
    EXPECT_EQ(GetLastSaveIndex(), 2);

    saver.SaveCistern(0, 4, false);
    RunSeconds(29);
    EXPECT_EQ(GetLastSaveIndex(), 2);
    // The level 4 was still waiting, as the next timed save was due at 60 seconds and the clock
    // stands at 59.1. The restart drops it, and the 5 from the last timed save comes back.
    EXPECT_EQ(Reload().GetCisternsStates().At(0), 5);
}

TEST_F(SaveTest, ValuesComeBackExactlyAfterARestart) {
    const std::string name = "Zoë's \"24/7\" \\ ⛽\n";
    const auto attempt = base::DateTime::FromCivil(2025, 2, 13, 17, 4, 9);
    const base::DateTime closed = clock->LocalNow();
    DataSaver& before = Load();
    before.SetShopName(name);
    // Not a short decimal, so the exact comparison after the restart fails if the text of the save
    // rounds the number.
    before.SetProductPrice(7, 1.15f * 3);
    before.SaveCleaningFluid(0, 1234.5678f, false);
    before.SetRotationSensitivity(0.3f);
    before.SetLastAppRateAttempt(attempt);
    before.SaveExitTime();
    before.SetStoreSkinIdByType(StoreSkinType::Celling, 2);
    before.SaveActiveStoreServices({{"cashier_worker", {1, 2.5f}, {3, 4}}}, false);
    // Saves at once and takes along the values that the calls with false left pending, which is
    // why the newest slot can be read right after it.
    before.SaveFuelDeliveryData(3, 12.5f, true);
    EXPECT_THAT(*engine::ReadFile(GetPath(GetLastSaveIndex())), HasSubstr(R"("Celling_id":{"int":2})"));

    RestartRuntime(500);
    DataSaver& after = Load();
    EXPECT_EQ(after.GetShopName(), name);
    EXPECT_EQ(after.GetProductPrice(7), 1.15f * 3);
    EXPECT_EQ(after.GetCleaningFluidsStates().At(0), 1234.5678f);
    EXPECT_EQ(after.GetRotationSensitivity(), 0.3f);
    EXPECT_EQ(after.GetLastAppRateAttempt(), attempt);
    EXPECT_EQ(after.GetLastCloseTime(), closed);
    EXPECT_EQ(after.GetStoreSkinIdByType(StoreSkinType::Celling), 2);
    EXPECT_EQ(after.LoadActiveStoreServices().at(0).Start, GameTimeSpan(1, 2.5f));
    EXPECT_EQ(after.GetFuelDeliveryData().RemainTime, 12.5f);
    // No delivery of this kind was saved, and -1 is what stands for none.
    EXPECT_EQ(after.GetCleaningFluidDeliveryData().IncomingDeliveryOrderId, -1);
}

TEST_F(SaveTest, AbsentAndWronglyTypedValuesReadAsDefaultsAndCanBeWritten) {
    DataSaver& saver = LoadText(SaveWith(R"(
        "GameRuns": {"text": "7"}, "Licenses": {"ints": [1, "x"]}, "Settings": {"SettingsSaveTable": {"SfxOff": 3}},
        "ProductPrices": {"map": {"1": "1,50"}}, "Cisterns": {"map": {"a": "1", "2": "b", "3": "4", "03": "9"}},
        "LastCloseTime": {"text": "9223372036854775807"}, "LastRateAttempt": {"text": "soon"},
        "FromALaterBuild": {"colour": [1, 2]})"));
    // A balance that is absent reads as 0 and does not make the slot unusable, unlike one of the
    // wrong type.
    EXPECT_EQ(saver.GetDollars(), 0);
    EXPECT_THAT(saver.GetUnlockedLicenses(), IsEmpty());
    EXPECT_EQ(saver.GetRotationSensitivity(), 1);
    EXPECT_EQ(saver.GetProductPrice(1), 0);
    // One of the four pairs survives: a is no number as a key, b is none as a value, and 03 must
    // not replace the entry for 3.
    EXPECT_THAT(saver.GetCisternsStates(), ElementsAre(std::pair(3, 4.0f)));
    EXPECT_EQ(saver.GetLastCloseTime(), clock->LocalNow());
    EXPECT_EQ(saver.GetLastAppRateAttempt(), clock->LocalNow());
    EXPECT_EQ(saver.GetShopName(), "Ridov Iziv");
    // Read twice, because handing out the default must not add it to the list a second time.
    for (int read = 0; read < 2; ++read) EXPECT_THAT(saver.GetUnlockedFuelSupplyLicenses(), ElementsAre(0));

    saver.IncreaseGameRuns();
    saver.IncreaseOrders(1);
    // The second save from slot 0 is in slot 2. It still has the entry of a type that this build
    // does not know, so going back to a later build loses nothing.
    EXPECT_THAT(*engine::ReadFile(GetPath(2)), HasSubstr(R"("FromALaterBuild":{"colour":[1,2]})"));
    DataSaver& later = Reload();
    EXPECT_EQ(later.GetGameRuns(), 1);
    EXPECT_EQ(later.GetOrdersDone(), 1);
}

TEST_F(SaveTest, ListsGiveOnlyTheRecordsThatAreThereAndBelowTheCount) {
    const auto box = [](int index) {
        const std::string n = std::to_string(index);
        return R"(, "Cardbox_)" + n + R"(": {"CardboxSaveTable": {"ProductTypeId": )" + n + "}}";
    };
    // A loop up to this count would hardly end, so the records have to be found by their names.
    // Box 2,000,000,000 is not below the count, -1 is negative, and Cardbox_3 lacks the expected
    // key.
    DataSaver& saver = LoadText(
        SaveWith("", R"(, "Cardboxes": {"Cardboxes": {"CardboxNumber": {"int": 2000000000})" + box(10) +
                         box(2) + box(2'000'000'000) + box(-1) + R"(, "Cardbox_3": {"int": 1}}})"));
    const auto id = [](int value) { return testing::Field(&CardboxSaveTable::ProductTypeId, value); };
    // The file lists box 10 before box 2, but the result goes by number.
    EXPECT_THAT(saver.LoadCardboxes(), ElementsAre(id(2), id(10)));
    EXPECT_THAT(saver.LoadShelves(), IsEmpty());
    EXPECT_THAT(saver.LoadGymMachines(), IsEmpty());
    EXPECT_THAT(saver.LoadOrders(), IsEmpty());
}

TEST_F(SaveTest, BalancesStopAtZeroAndIdsAreListedOnce) {
    DataSaver& saver = Load();
    // One more than there is: the balance ends at 0 and not at -1.
    saver.DecreaseDollars(StartingDollars + 1);
    saver.DecreasePremium(1000);
    saver.SetLicenseUnlocked(0);
    saver.SetLicenseUnlocked(3);
    EXPECT_EQ(saver.GetDollars(), 0);
    EXPECT_EQ(saver.GetPremium(), 0);
    EXPECT_THAT(saver.GetUnlockedLicenses(), ElementsAre(0, 3));
}

TEST_F(SaveTest, WarehouseSumsItsStockAndForgetsWhatRunsOut) {
    DataSaver& saver = Load();
    const auto stock = [](int id, int count) { return testing::FieldsAre(id, count); };
    saver.AddWarehouseProduct(5, 8);
    saver.AddWarehouseProduct(2, 1);
    saver.AddWarehouseProduct(5, 4);
    saver.AddWarehouseFurniture(5, 1);
    saver.RemoveWarehouseProduct(5, 2);
    // Product 9 was never in stock, and taking it out must neither fail nor leave a negative
    // entry.
    saver.RemoveWarehouseProduct(9, 2);
    // Product 5 comes to 8 + 4 - 2 = 10 and keeps its place ahead of product 2. The furniture with
    // the same id is counted apart.
    EXPECT_THAT(saver.GetWarehouseProducts(), ElementsAre(stock(5, 10), stock(2, 1)));
    saver.RemoveWarehouseProduct(5, 10);
    EXPECT_THAT(saver.GetWarehouseProducts(), ElementsAre(stock(2, 1)));
    EXPECT_THAT(saver.GetWarehouseFurniture(), ElementsAre(stock(5, 1)));
}

TEST_F(SaveTest, SecondSingletonDestroysItsNodeAndADeadOneIsReplaced) {
    EXPECT_FALSE(DataSaver::Instance());
    const engine::Ref<DataSaver> first = engine::CreateNode("First").Add<DataSaver>();
    const engine::Ref<DataSaver> second = engine::CreateNode("Second").Add<DataSaver>();
    // Gives the node of the second saver a frame to be destroyed, after which a reference to it
    // reads as null.
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first && DataSaver::Instance() == first);

    // Destroys at once, so the place is free before the third saver is added and that one is not
    // taken for a duplicate.
    first->GetNode().DestroyNow();
    auto& third = engine::CreateNode("Third").Add<DataSaver>();
    EXPECT_EQ(DataSaver::Instance().Get(), &third);
}

}  // namespace
}  // namespace game
