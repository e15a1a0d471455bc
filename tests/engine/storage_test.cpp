/*
 * Checks that files and preferences outlast failed writes, damage and restarts, and that broken
 * input is refused. The tests steer the file code through WriteFaults: `inject` is asked at each
 * step and returns the errno to fail with, or 0 to go on, and `offered` sets how many bytes a
 * write takes. Restarting the runtime makes the preferences be read afresh from what a test left
 * on disk.
 */
#include <cerrno>
#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/localization/localization.h"
#include "engine/storage/codecs.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/keep_aside.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "support/runtime_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using StorageTest = tests::RuntimeTest;

/// How the file system at hand moves a file without replacing what is at the new name.
struct RenameSupport {
    const char* name;
    // Returns the errno with which a step fails, or 0 where it works.
    std::function<int(WriteStep)> fault;
};

const RenameSupport renameSupports[] = {
    {"a local disk", [](WriteStep) { return 0; }},
    // NFS answers a rename that must not replace so.
    {"no rename that refuses to replace",
     [](WriteStep step) { return step == WriteStep::RenameAside ? EINVAL : 0; }},
    {"nor hard links",
     [](WriteStep step) {
         return step == WriteStep::RenameAside ? EINVAL : step == WriteStep::LinkAside ? EPERM : 0;
     }},
};

void Simulate(const RenameSupport& support) {
    // Captures a copy of `support`, so the stored function does not depend on how long the
    // argument lives.
    base::Static<WriteFaults>().inject = [=](WriteStep step, const std::string&) {
        return support.fault(step);
    };
}

/// What stands at a path: the bytes of a file, the target of a link, or else a folder.
std::string WhatIsAt(const std::string& path) {
    namespace fs = std::filesystem;
    // Links are asked about first, because the checks below follow them: a link to /dev/zero would
    // otherwise be read as a file without an end.
    if (fs::is_symlink(path)) return "link to " + fs::read_symlink(path).string();
    if (fs::is_directory(path)) return "(folder)";
    return ReadFile(path).value_or("(nothing)");
}

TEST_F(StorageTest, AWriteThatFailsAtAnyStepLeavesTheOldFile) {
    const std::string path = folder + "/new/file";
    WriteFileDurably(path, "old");
    // Each step fails in turn. Whichever it is, the old text must still be there and the temporary
    // file gone.
    for (const WriteStep failing : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        base::Static<WriteFaults>().inject = [=](WriteStep step, const std::string&) {
            return step == failing ? ENOSPC : 0;
        };
        EXPECT_THROW(WriteFileDurably(path, "new"), IoError);
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_FALSE(ReadFile(path + ".tmp"));
    }
}

TEST_F(StorageTest, AWriteGoesOnAfterShortOnesAndFailsWhenItTakesNothing) {
    const std::string path = folder + "/file";
    WriteFileDurably(path, "old");
    // One byte is taken at a time, so the eight bytes of "new text" arrive only if the write goes
    // on from where the last one stopped.
    base::Static<WriteFaults>().offered = [](std::size_t) { return std::size_t{1}; };
    WriteFileDurably(path, "new text");
    EXPECT_EQ(ReadFile(path), "new text");

    // A write that makes no progress has to end in an error, or it would be tried for ever.
    base::Static<WriteFaults>().offered = [](std::size_t) { return std::size_t{0}; };
    EXPECT_THAT([&] { WriteFileDurably(path, "newer"); },
                ThrowsMessage<IoError>(HasSubstr(path + ".tmp: Input/output error")));
    EXPECT_EQ(ReadFile(path), "new text");
    EXPECT_FALSE(ReadFile(path + ".tmp"));
}

TEST_F(StorageTest, PreferencesSurviveARestartWithTheirTypes) {
    Preferences().SetInt("count", 3);
    // A float without a fraction must still be read back as a float.
    Preferences().SetFloat("whole", 2);
    Preferences().SetString("name", "Zoë");
    RestartRuntime();

    EXPECT_EQ(Preferences().GetInt("count"), 3);
    EXPECT_EQ(Preferences().GetFloat("whole"), 2);
    EXPECT_EQ(Preferences().GetString("name"), "Zoë");
    // A string asked for as a whole number gives the fallback.
    EXPECT_EQ(Preferences().GetInt("name", -1), -1);
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideUnderAFreeNameWhereverRenamesCannotRefuse) {
    const std::string path = settings.paths.data + "/save";
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"a file", [&] { WriteFileDurably(path, "damaged"); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"a link", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    for (const RenameSupport& support : renameSupports) {
        for (const auto& [damage, make] : damages) {
            SCOPED_TRACE(std::string(support.name) + ", " + damage);
            std::filesystem::remove_all(settings.paths.data);
            // Also creates the data folder, which was just removed and which the makers of a
            // folder and of a link need. With the next name taken by a folder, "-3" is the first
            // free one.
            WriteFileDurably(path + ".damaged", "earlier");
            std::filesystem::create_directory(path + ".damaged-2");
            make();
            const std::string before = WhatIsAt(path);
            // Set only now, so that the preparations above do not meet the faults.
            Simulate(support);

            EXPECT_EQ(KeepAside(path), path + ".damaged-3");
            // `symlink_status` looks at the link itself, so one left behind would be found
            // whatever it points to.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
            EXPECT_EQ(WhatIsAt(path + ".damaged-3"), before);
            EXPECT_EQ(ReadFile(path + ".damaged"), "earlier");
            EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged-2"));
            base::Static<WriteFaults>().inject = nullptr;
        }
    }
}

TEST_F(StorageTest, AFileThatCannotBeKeptAsideStaysAsItIs) {
    const std::string path = settings.paths.data + "/save";
    WriteFileDurably(path, "damaged");
    // Takes each name that could be tried: ".damaged" for the first copy, then ".damaged-2" and so
    // on up to the limit.
    for (int copy = 1; copy <= MostCopiesAside; ++copy)
        WriteFileDurably(path + ".damaged" + (copy > 1 ? "-" + std::to_string(copy) : ""), "earlier");
    EXPECT_THAT([&] { KeepAside(path); }, ThrowsMessage<IoError>(HasSubstr("earlier copies are in the way")));

    // Now each step is refused, and the file must again stay where it is.
    base::Static<WriteFaults>().inject = [](WriteStep, const std::string&) { return EACCES; };
    EXPECT_THROW(KeepAside(path), IoError);
    EXPECT_EQ(ReadFile(path), "damaged");
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideBesideEarlierCopiesAndReported) {
    const std::string path = settings.paths.data + "/preferences.json";
    // What stands at each copy afterwards, and how it was made.
    const std::pair<std::string, std::function<void()>> damages[] = {
        {"{\"count\": ", [&] { WriteFileDurably(path, "{\"count\": "); }},
        {"[1]", [&] { WriteFileDurably(path, "[1]"); }},
        {"(folder)", [&] { std::filesystem::create_directory(path); }},
        {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    // The data folder is not emptied between the rounds, so the copies pile up: the first damage
    // ends at ".damaged", the fourth at ".damaged-4".
    for (const auto& [kept, make] : damages) {
        SCOPED_TRACE(kept);
        RestartRuntime();
        Preferences().SetInt("count", 3);
        // Saved before the damage is made, so that the restart has no change left to write over
        // it.
        Preferences().Save();
        std::filesystem::remove(path);
        make();
        RestartRuntime();
        // Once the damaged file is out of the way, the preferences are empty but can be used and
        // saved.
        EXPECT_FALSE(Preferences().HasKey("count"));
        EXPECT_FALSE(Preferences().Unreadable());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        Preferences().SetInt("count", 4);
        EXPECT_TRUE(Preferences().Save());
    }
    std::vector<std::string> copies;
    for (const std::string name : {".damaged", ".damaged-2", ".damaged-3", ".damaged-4"})
        copies.push_back(WhatIsAt(path + name));
    EXPECT_THAT(copies, ElementsAre("{\"count\": ", "[1]", "(folder)", "link to /dev/zero"));
}

TEST_F(StorageTest, PreferencesThatCannotBeReadOrKeptAsideAreNeverWritten) {
    const std::string path = settings.paths.data + "/preferences.json";
    constexpr off_t HundredMegabytes = off_t{100} << 20;
    struct Case {
        const char* kind;
        std::function<void()> make;
        bool nothingMoves = false;
    };
    const Case cases[] = {
        {"too large", [&] { WriteFileDurably(path, "{}"), truncate(path.c_str(), HundredMegabytes); }},
        {"damaged where nothing can be moved", [&] { WriteFileDurably(path, "{"); }, true},
        {"a folder where nothing can be moved", [&] { std::filesystem::create_directory(path); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        std::filesystem::remove_all(settings.paths.data);
        std::filesystem::create_directories(settings.paths.data);
        test.make();
        const auto before = std::filesystem::symlink_status(path).type();
        RestartRuntime();
        // Set after the restart and before the first use, since that use is what reads the file
        // and tries to move it.
        if (test.nothingMoves)
            base::Static<WriteFaults>().inject = [](WriteStep, const std::string&) { return EACCES; };
        ASSERT_TRUE(Preferences().Unreadable());
        EXPECT_THAT(*Preferences().Unreadable(), HasSubstr(path + ": "));
        Preferences().SetInt("count", 3);
        EXPECT_FALSE(Preferences().Save());
        // A restart writes changes that were not saved, so this gives the refused value a second
        // chance to reach the file.
        RestartRuntime();

        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        std::filesystem::remove_all(path);
    }
    // The reason is handed out by `Unreadable` and is not logged as well.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(StorageTest, AMalformedAssetIsReportedByFileAndField) {
    const JsonField root = JsonField::Parse(R"({"items": [{"id": 1}, {"id": 1.5}]})", "shop.json");
    EXPECT_THAT([&] { root["items"].Items()[1]["id"].AsInt(); },
                ThrowsMessage<AssetError>("shop.json: items[1].id is not a whole number"));
    EXPECT_THAT([&] { root["name"]; }, ThrowsMessage<AssetError>("shop.json: name is missing"));
    // The brackets match, so only their depth is wrong. It must end in an error and not in an
    // exhausted stack.
    EXPECT_THROW(JsonField::Parse(std::string(100'000, '[') + std::string(100'000, ']'), "deep"), AssetError);
}

TEST_F(StorageTest, CodecsMatchKnownValuesAndRefuseCutInput) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string text(100'000, 'x');
    const std::string packed = Gzip(text);
    EXPECT_EQ(Gunzip(packed), text);
    // Gzip ends with a checksum and a length, so the packed data is whole here and only the last
    // byte of the length is missing.
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), base::FormatException);
}

TEST_F(StorageTest, TheChosenLanguageSurvivesARestart) {
    WriteFileDurably(folder + "/texts/en/a.json", R"({"HELLO": "Hello {0}"})");
    WriteFileDurably(folder + "/texts/de/a.json", R"({"HELLO": "Hallo {0}"})");
    settings.paths.assets = folder;
    const LocalizedString greeting{"HELLO", {1.5f}};
    for (const char* expected : {"Hello 1.5", "Hallo 1.5"}) {
        RestartRuntime();
        Strings().Load("texts", {"en", "de"});
        EXPECT_EQ(greeting.ToString(), expected);
        // Picks "de", the second in the list. The next round restarts and must give the German
        // text before anything is selected again.
        Strings().Select(1);
    }
}

}  // namespace
}  // namespace engine
