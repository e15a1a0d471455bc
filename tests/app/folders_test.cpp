/*
 * Checks that a copy of the game writes into its data folder only while the lock there is its own,
 * and that the reason is told when it may not. The `FoldersTest` cases drive `DataFolderLock` and
 * the file functions directly, with a second lock object in the same process as the other copy.
 * The `DataFolderTest` cases lock the folder, boot the whole game over it and quit it, and some
 * start a further copy as a process. Many delete `.lock` first: its holder then keeps a lock on a
 * nameless file, and another copy can lock a new one.
 */
#include "app/folders.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/boot.h"
#include "app/support/game_process.h"
#include "base/format.h"
#include "driver/player.h"
#include "engine/canvas/graphics.h"
#include "engine/platform/application.h"
#include "engine/platform/heap.h"
#include "engine/storage/files.h"
#include "framework/foundation/assets/cache.h"
#include "framework/foundation/core/core.h"
#include "framework/foundation/utility/application.h"
#include "framework/foundation/utility/file_utility.h"
#include "framework/tester_overlay/output/log_recording.h"
#include "framework/tester_overlay/pages/cleanup_foldout.h"
#include "game/manager/game_manager.h"
#include "game/save/data_saver.h"
#include "game/save/save_database.h"
#include "game/save/save_format.h"
#include "game/save/save_keys.h"
#include "game/save/save_slots.h"
#include "game/support/save_files.h"
#include "sdk/plugins.h"
#include "standins/consent/local_consent_platform.h"
#include "support/engine_test.h"
#include "support/sanitizers.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using game::DataSaver;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::ThrowsMessage;
using FoldersTest = tests::RuntimeTest;

/// What a file holds, shortened to its size and a hash when it is long.
std::string Summary(const std::string& bytes) {
    // 1000 bytes are still shown in full; from 1001 on, the size and hash stand for them, which is
    // enough to notice a change without flooding a failure message.
    constexpr std::size_t LongestShown = 1000;
    if (bytes.size() <= LongestShown) return bytes;
    return base::Format("({0} bytes, hash {1})", bytes.size(), std::hash<std::string>()(bytes));
}

/// Every file under `folder` with what it holds, or the file itself when it is not a folder.
std::map<std::string, std::string> Contents(const std::string& folder) {
    // Keyed by path, so that comparing two of these maps shows what was added, removed or
    // rewritten in between. Links are not followed: a link in the place of the folder counts as
    // something other than a folder.
    std::map<std::string, std::string> files;
    if (!fs::is_directory(fs::symlink_status(folder))) {
        // One entry under the folder's own path, so that a missing folder and a file in its place
        // still compare as different.
        files[folder] = fs::exists(fs::symlink_status(folder)) ? "(not a folder)" : "(none)";
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        files[entry.path()] = fs::is_regular_file(status) ? Summary(engine::ReadFile(entry.path()).value())
                              : fs::is_symlink(status)    ? "(link)"
                                                          : "(folder)";
    }
    return files;
}

/// Stands in for `flock` on a file system that refuses locks with `code`, as NFS does without its lock
/// service.
DataFolderLock::LockCall RefusingLocks(int code) {
    // Keeps to the contract of `flock`, which returns -1 and leaves the reason in `errno`.
    return [code](int, int) {
        errno = code;
        return -1;
    };
}

/// Whether a process holds the lock of `folder`. When none does, this takes it for an instant, and a copy of
/// the game that starts in that instant finds it taken.
bool IsLockHeld(const std::string& folder) {
    // A missing lock file, or a link in its place, cannot be opened this way and counts as not
    // held.
    const int lock = open((folder + "/.lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) return false;
    // `flock` locks belong to the opened file and not to the process, so a lock held by this same
    // process through another descriptor is found as well. `LOCK_NB` makes the call fail at once
    // instead of waiting for the holder.
    const bool held = flock(lock, LOCK_EX | LOCK_NB) != 0;
    // Closing the descriptor also gives back the lock, if it was free and has just been taken.
    close(lock);
    return held;
}

/// The game in this process, over its data folder and that folder's lock.
class DataFolderTest : public tests::EngineTest {
protected:
    /// A player who would `answer` the consent dialog as asked, or who chooses at once, over a file system
    /// whose locks `lockCall` stands in for.
    void BootTheGame(standins::ConsentAnswer answer = standins::ConsentAnswer::AcceptAll,
                     DataFolderLock::LockCall lockCall = {}) {
        // The lock is made and guards the folder before the boot, so that the game loads and
        // writes its saves under it. With an empty `lockCall` the locks are real.
        lock.emplace(settings.paths.data, std::move(lockCall));
        lock->Guard();
        engine::PrepareHeap();
        Boot();
        // Set after the boot, which registers the platform, and before the first frames run.
        dynamic_cast<standins::LocalConsentPlatform&>(sdk::Get<sdk::IConsentPlatform>()).answer = answer;
        player.emplace(*clock);
        player->RunFrames(10);
    }

    /// The texts of the labels under the widget, one after another.
    static std::string TextOf(engine::Node& node) {
        // Goes depth first and ends each label with a bar, so a parent labelled `Save` over a
        // child labelled `Quit` gives `Save|Quit|`, and a searched text cannot match across two
        // labels by accident.
        const auto label = node.Get<engine::Label>();
        std::string text = label ? label->Text() + "|" : "";
        for (engine::Node* child : node.Children()) text += TextOf(*child);
        return text;
    }

    /// Quits in good order, so that whatever the game writes at its end has been tried, while the lock
    /// still guards the folder.
    void Quit() {
        // `lock` is left standing here, so a test can still look at the folder under it after the
        // quit.
        engine::App().NotifyQuit();
        player.reset();
        RestartRuntime();
    }

    // Declared before `player` and so destroyed after it when a test ends early.
    std::optional<DataFolderLock> lock;
    std::optional<driver::Player> player;
};

// The guarded write makes the removed folder again and locks it in the same go, which is why the
// second attempt to lock still fails. The temporary `DataFolderLock` objects count as another copy
// because each opens the lock file anew.
TEST_F(FoldersTest, TheDataFolderStaysLockedWhenItIsRemovedAndMadeAgain) {
    const std::string data = settings.paths.data;
    DataFolderLock lock(data);
    lock.Guard();
    EXPECT_EQ(lock.Problem(), std::nullopt);
    EXPECT_THAT(DataFolderLock(data).Problem(), Optional(HasSubstr("Another copy")));

    fs::remove_all(data);
    engine::WriteFileDurably(data + "/supermarket_save", "saved");
    EXPECT_TRUE(fs::exists(data + "/.lock"));
    EXPECT_THAT(DataFolderLock(data).Problem(), Optional(HasSubstr("Another copy")));

    // A copy that came in while the folder was gone keeps it, and this one makes nothing more there.
    fs::remove_all(data);
    // With the folder gone there is no lock file left to conflict with, so this lock succeeds
    // although the first object still exists.
    const DataFolderLock other(data);
    EXPECT_THAT([&] { engine::WriteFileDurably(data + "/cache/file", "mine"); },
                ThrowsMessage<engine::IoError>(HasSubstr("another copy")));
    EXPECT_FALSE(fs::exists(data + "/cache/file"));
    // Takes away the errors logged by the refused write, which this test does not look at.
    TakeErrors();
}

// Losing the folder once is final for a copy. The same write is tried while the other holds the
// lock, after it let go, and after its lock file is gone, and it is refused in all three states.
TEST_F(FoldersTest, ACopyThatFoundAnotherHoldingTheFolderNeverWritesThereAgain) {
    const std::string data = settings.paths.data;
    DataFolderLock lock(data);
    lock.Guard();
    const auto write = [&] { engine::WriteFileDurably(data + "/notes", "mine"); };
    // `lock` still holds the deleted file, so `other` can make and lock a new one under the same
    // name.
    fs::remove(data + "/.lock");
    std::optional<DataFolderLock> other(std::in_place, data);
    EXPECT_THROW(write(), engine::IoError);

    // Whatever then becomes of the other copy's lock file: it may be gone, or the other copy may still be
    // about to write, as far as this one can tell.
    other.reset();
    EXPECT_THROW(write(), engine::IoError) << "Its lock file still stands, though nobody holds it.";
    fs::remove(data + "/.lock");
    EXPECT_THROW(write(), engine::IoError) << "Its lock file is gone.";
    EXPECT_FALSE(fs::exists(data + "/notes"));
    // The refused writes have not taken the lock back either, although it was there for the
    // taking.
    EXPECT_FALSE(IsLockHeld(data));
    EXPECT_TRUE(DataSaver::IsFolderTaken());
    // Three refused writes, yet the loss is logged once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("has taken the data folder")));
}

TEST_F(FoldersTest, AFolderRemovedDuringAWriteIsMadeAndLockedBeforeAnotherCopyCanTakeIt) {
    const std::string data = settings.paths.data;
    DataFolderLock lock(data);
    lock.Guard();
    fs::remove_all(data);
    // Another copy starts between the write's first look at the folder and the making of its file.
    std::optional<DataFolderLock> other;
    // The hook meant for injecting write errors serves here to run code in the middle of a write.
    // Returning 0 lets the step go on.
    base::Static<engine::WriteFaults>().inject = [&](engine::WriteStep step, const std::string&) {
        // The check of `other` limits this to the first file opened, so that a later step does not
        // replace the lock under test.
        if (step == engine::WriteStep::Open && !other) other.emplace(data);
        return 0;
    };
    engine::WriteFileDurably(data + "/supermarket_save", "mine");
    // The hook refers to local variables and must be gone before they are.
    base::Static<engine::WriteFaults>().inject = nullptr;
    // Without this, the test could pass though the hook had not run and no other copy had tried.
    ASSERT_TRUE(other);
    EXPECT_THAT(other->Problem(), Optional(HasSubstr("Another copy")))
        << "The file went into a folder that another copy holds.";
    EXPECT_EQ(engine::ReadFile(data + "/supermarket_save"), "mine");
}

// Each error code is tried twice, over a path where two folders must be made first and over a
// folder that exists. What the attempt made must be gone while the lock object is still alive, not
// just after its end.
TEST_F(FoldersTest, ALockRefusedByTheFileSystemIsToldForWhatItIsAndLeavesNoTrace) {
    for (const auto& [code, reason] :
         {std::pair{ENOLCK, "No locks available"}, std::pair{EOPNOTSUPP, "Operation not supported"}}) {
        SCOPED_TRACE(reason);
        const std::string data = folder + "/new/data";
        const DataFolderLock lock(data, RefusingLocks(code));
        EXPECT_TRUE(lock.CannotLock());
        EXPECT_THAT(lock.Problem(),
                    Optional(AllOf(HasSubstr(data + "/.lock: " + reason),
                                   HasSubstr("file system refuses locks"), Not(HasSubstr("Another copy")))));
        EXPECT_FALSE(fs::exists(folder + "/new")) << "The folders made for the lock are gone again.";

        // In a folder that exists, the lock file made for the attempt goes too.
        const std::string existing = settings.paths.data;
        EXPECT_TRUE(DataFolderLock(existing, RefusingLocks(code)).CannotLock());
        EXPECT_FALSE(fs::exists(existing + "/.lock"));
    }
    // Only a lock that another process holds is another copy.
    const DataFolderLock holder(settings.paths.data);
    // Uses the real `flock`, which refuses because `holder` has the file locked. That refusal must
    // not be taken for a file system without locks.
    const DataFolderLock second(settings.paths.data);
    EXPECT_FALSE(second.CannotLock());
    EXPECT_THAT(second.Problem(), Optional(HasSubstr("Another copy")));
}

TEST_F(FoldersTest, AFolderRemadeWhereLocksAreRefusedIsNotWrittenAndTheReasonIsNamed) {
    const std::string data = settings.paths.data;
    bool refusing = false;
    // Locks are real until `refusing` is set, so the copy holds its folder properly first and
    // fails only when it has to lock the remade one.
    DataFolderLock lock(data, [&](int descriptor, int operation) {
        if (!refusing) return flock(descriptor, operation);
        errno = ENOLCK;
        return -1;
    });
    lock.Guard();
    ASSERT_EQ(lock.Problem(), std::nullopt);

    fs::remove_all(data);
    refusing = true;
    EXPECT_THAT([&] { engine::WriteFileDurably(data + "/supermarket_save", "saved"); },
                ThrowsMessage<engine::IoError>(
                    AllOf(HasSubstr("No locks available"), Not(HasSubstr("another copy")))));
    EXPECT_FALSE(fs::exists(data + "/supermarket_save"));
    // An empty list shows that the loss of the folder was not logged as a takeover.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << "Not told as another copy.";
}

// The files are written while the folder is still this copy's, then another copy takes it, and
// each way of changing the folder is tried. They report the refusal differently: some throw, some
// return false and some return nothing, so the comparison of the contents at the end is what
// covers them alike.
TEST_F(FoldersTest, NothingInAFolderThatAnotherCopyTookIsDeletedMovedMadeOrAppendedTo) {
    using namespace Quorvel;
    using Utility::TargetDirectory;
    const std::string data = settings.paths.data;
    Engine::Application::CacheRuntimeValues();
    DataFolderLock lock(data);
    lock.Guard();
    // Every slot gets a file, so that `DeleteAll` would have something to delete in each.
    for (const std::string_view slot : game::save_slots::saveNames)
        engine::WriteFileDurably(data + "/" + std::string(slot), "saved");
    engine::WriteFileDurably(data + "/AssetBundles/banner", "downloaded");
    engine::WriteFileDurably(data + "/AssetBundles/banner.meta",
                             R"({"fileVersion": 1, "mimeType": "image/png"})");
    engine::WriteFileDurably(data + "/notes", "kept");
    // Begun and written to before the takeover, since a recording already under way must stop as
    // well.
    VazezaDID::Output::LogRecording recording(data + "/log.txt");
    recording.Append("before");

    fs::remove(data + "/.lock");
    const DataFolderLock other(data);
    ASSERT_EQ(other.Problem(), std::nullopt);
    // Taken after the other copy has locked the folder, so its new `.lock` is part of what must
    // stay.
    const auto before = Contents(data);

    game::save_slots::DeleteAll();
    constexpr auto Data = TargetDirectory::PersistentDataPath;
    EXPECT_THROW(Utility::FileUtility::DeleteFile("notes", Data), engine::IoError);
    EXPECT_THROW(Utility::FileUtility::MoveFile("notes", "moved/notes", Data), engine::IoError);
    EXPECT_THROW(Utility::FileUtility::DeleteDirectory("AssetBundles", Data), engine::IoError);
    EXPECT_THROW(Utility::FileUtility::CreateDirectory("made", Data), engine::IoError);
    // Returns nothing that is checked here; a deletion would show up in the comparison below.
    Assets::Cache::DeleteFile("AssetBundles/banner", true);
    EXPECT_FALSE(Assets::Cache::MoveFile("AssetBundles/banner", "AssetBundles/moved"));
    EXPECT_THROW(recording.Append("after"), engine::IoError);
    EXPECT_FALSE(VazezaDID::CleanupFoldout::ClearPersistentDataPath(data));
    EXPECT_EQ(Contents(data), before);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("has taken the data folder")));
}

TEST_F(FoldersTest, ALinkAtTheLockIsNotFollowedAndTheProblemSaysWhatToDo) {
    const std::string data = settings.paths.data;
    // The target does not exist, so opening the lock file through the link would create it, which
    // the last check would notice.
    fs::create_symlink(folder + "/elsewhere", data + "/.lock");
    EXPECT_THAT(DataFolderLock(data).Problem(),
                Optional(AllOf(HasSubstr(data + "/.lock: it is a link"), HasSubstr("remove the link"))));
    EXPECT_FALSE(fs::exists(folder + "/elsewhere"));
}

// Covers a file that stands where the folder should be and a file that stands where its parent
// should be. In both, closing other copies would not help, so the message must not suggest it.
TEST_F(FoldersTest, SomethingInThePlaceOfTheFolderIsToldToBeMovedRatherThanOtherCopiesClosed) {
    engine::WriteFileDurably(folder + "/file", "not a folder");
    for (const std::string& data : {folder + "/file", folder + "/file/data"}) {
        SCOPED_TRACE(data);
        // Gives the second case a fresh runtime, without the refusal recorded by the first.
        RestartRuntime();
        DataFolderLock(data).Guard();
        EXPECT_EQ(DataSaver::RefusedLoadKeys().remedy, game::DataFolderBlocked.remedy);
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(AllOf(HasSubstr("move what stands in the way away from"),
                                               Not(HasSubstr("other copy")))));
    }
}

// Here the other copy is a real process. The shop's name marks what this copy wrote, so finding it
// in the folder later would show that a save went over the other copy's files.
TEST_F(DataFolderTest, ACopyWhoseFolderAnotherCopyTookSavesNothingMoreThereAndSaysSo) {
    const std::string data = settings.paths.data;
    BootTheGame();
    auto& saver = *DataSaver::Instance();
    ASSERT_TRUE(saver.IsDataLoaded());
    saver.SetShopName("The first copy's station");
    saver.SaveData();
    ASSERT_FALSE(saver.IsSaveFailing());

    fs::remove_all(data);
    // The process prints into a file beside the data folder, so that its output is not among the
    // files searched below.
    const GameProcess other(data, fs::path(data).parent_path() / "other-copy.txt");
    ASSERT_TRUE(other.IsRunning());
    // A whole second process starts, which takes far longer under the sanitizers on a busy machine.
    constexpr double StartPatience = 120;
    // Only once the other copy has written into the folder, which it does under its lock: a look at the lock
    // takes it for an instant, which would keep out a copy that is just starting.
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(game::save_slots::GetPath(0)) && IsLockHeld(data); },
                          StartPatience));

    // Two saves are tried, so that the count at the end can show that the loss is logged once and
    // not per save.
    for (int save = 0; save < 2; ++save) {
        saver.IncreaseDollars(1);
        player->RunFrames();
    }
    EXPECT_TRUE(saver.IsSaveFailing());
    EXPECT_TRUE(driver::FindWidget("SaveWarning"));
    Quit();
    // Searched after the quit, so that the save made at the end of the game is covered too.
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.is_regular_file())
            EXPECT_THAT(*engine::ReadFile(entry.path()), Not(HasSubstr("The first copy's station"))) << entry;
    }
    EXPECT_TRUE(IsLockHeld(data)) << "The other copy keeps the folder.";
    const auto errors = TakeErrors();
    EXPECT_EQ(std::ranges::count_if(errors,
                                    [](const std::string& line) {
                                        return line.find("has taken the data folder") != std::string::npos;
                                    }),
              1);
}

/// The dollars of the save that the index names as the newest.
float DollarsOfTheNewestSave() {
    // A save that cannot be read is replaced by an empty one, and a save without dollars gives -1.
    const auto text = engine::ReadFile(game::save_slots::GetPath(game::save_slots::GetLastSaveIndex()));
    const game::SaveDatabase save = game::ReadSave(text.value_or("{}"));
    const float* dollars = save.Find<float>(game::keys::Player, game::keys::Dollars);
    return dollars ? *dollars : -1;
}

// A lock file can be replaced without another copy being involved. As long as the saves are the
// ones this copy left, it must lock the new file and go on saving, without a warning or a logged
// error.
TEST_F(DataFolderTest, ALockFileReplacedWhileTheGameRunsIsTakenAgainAndSavingGoesOn) {
    const std::string data = settings.paths.data;
    BootTheGame();
    player->RunFrames(30);
    auto& saver = *DataSaver::Instance();
    ASSERT_TRUE(saver.IsDataLoaded());
    const std::string backup = folder + "/backup";
    // None of them by another copy of the game.
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"removed and made again",
         [&] {
             // The new file has the old name but is a different file, so the lock that the game
             // holds no longer covers it.
             fs::remove(data + "/.lock");
             std::ofstream(data + "/.lock").flush();
         }},
        {"a copy moved over it",
         [&] {
             // The rename replaces the lock file in one step, so here the name is never missing
             // and just the file behind it changes.
             fs::copy_file(data + "/.lock", folder + "/lock");
             fs::rename(folder + "/lock", data + "/.lock");
         }},
        {"the folder put back from a copy of it, as a sync does",
         [&] {
             // The copy has the same saves as the folder it replaces. The case where an older copy
             // is put back is in `SavesChangedTest` and ends in a refusal.
             fs::copy(data, backup, fs::copy_options::recursive);
             fs::remove_all(data);
             fs::copy(backup, data, fs::copy_options::recursive);
         }},
    };
    for (const auto& [way, replace] : replacements) {
        SCOPED_TRACE(way);
        replace();
        // No frame runs between this change and the checks, so the save must have reached the disk
        // within the call.
        saver.IncreaseDollars(1);
        EXPECT_FALSE(saver.IsSaveFailing());
        EXPECT_EQ(DollarsOfTheNewestSave(), saver.GetDollars());
        EXPECT_TRUE(IsLockHeld(data));
    }
    // Compared after the quit to show that the last save, too, still goes to the folder.
    const auto beforeQuit = tests::SlotFiles();
    Quit();
    EXPECT_TRUE(tests::SlotFiles() != beforeQuit) << "The save at the quit did not land.";
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

TEST_F(DataFolderTest, AStartRefusedWhileTheWorldComesUpTakesAwayTheLockFileItMade) {
    const std::string data = settings.paths.data;
    // Subscribed before the boot, so that the start runs out of memory once the game manager
    // reports itself initialised.
    game::GameManager::Initialized().Subscribe(nullptr, [] { throw std::bad_alloc(); });
    BootTheGame();
    player->RunFrames(30);
    ASSERT_TRUE(DataSaver::RefusedLoad());
    // Checked before and after the quit: the file must go with the refusal and must not come back
    // through a late write.
    EXPECT_FALSE(fs::exists(data + "/.lock"));
    Quit();
    EXPECT_FALSE(fs::exists(data + "/.lock"));
    // What the services that had started would still write is refused.
    const auto errors = TakeErrors();
    // The first error gives the cause. Those after it, if there are any, must be writes refused
    // because the game did not start.
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), HasSubstr("there was not enough memory for it. Nothing was changed"));
    EXPECT_THAT(std::vector(errors.begin() + 1, errors.end()),
                testing::Each(HasSubstr("the game did not start")));
}

/// The last word that a copy has on its saves, after it lost its lock for a while.
struct SavesChanged {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    std::string name;
    // Runs while the game is up and holds its lock; `folder` is the test's own space and `data`
    // lies in use by the game.
    std::function<void(const std::string& folder, const std::string& data)> change;
};

class SavesChangedTest : public DataFolderTest, public testing::WithParamInterface<SavesChanged> {};

// The counterpart of the replaced lock file: the lock is free to be taken again, but the saves are
// no longer the ones this copy left. It must then give the lock back and stop saving, and the
// player must see a notice.
TEST_P(SavesChangedTest, LeaveALockTakenAgainToTheOtherCopyAndTellThePlayer) {
    const std::string data = settings.paths.data;
    BootTheGame();
    player->RunFrames(30);
    auto& saver = *DataSaver::Instance();
    ASSERT_TRUE(saver.IsDataLoaded());
    GetParam().change(folder, data);
    // Removes whatever lock file the change has left, so that both cases go on from the same
    // state. Removing a missing file is no error.
    fs::remove(data + "/.lock");
    // Taken after the change, so it holds the saves that must survive this copy's attempts and its
    // quit.
    const auto left = tests::SlotFiles();

    saver.IncreaseDollars(1);
    player->RunFrames();
    EXPECT_TRUE(saver.IsSaveFailing());
    EXPECT_FALSE(IsLockHeld(data)) << "The other copy may take its folder back.";
    const auto notice = driver::FindWidget("SaveTakenNotice");
    ASSERT_TRUE(notice);
    EXPECT_THAT(TextOf(*notice), HasSubstr("were changed by another copy of the game"));
    Quit();
    EXPECT_EQ(tests::SlotFiles(), left) << "Not even the save at the quit went over them.";
    EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr("changed while its lock was gone"),
                                                      HasSubstr("This copy saves nothing more into it"))));
}

INSTANTIATE_TEST_SUITE_P(DataFolders, SavesChangedTest,
                         testing::Values(SavesChanged{"AnotherCopySavedAndWent",
                                                      [](const std::string&, const std::string& data) {
                                                          // The game's lock stays on the deleted file, which
                                                          // lets `other` lock a new one. `other` ends with
                                                          // this function, and that is how the copy goes away.
                                                          fs::remove(data + "/.lock");
                                                          const DataFolderLock other(data);
                                                          ASSERT_EQ(other.Problem(), std::nullopt);
                                                          // Written with a plain stream, because the engine's
                                                          // own write would pass through the guard of the game
                                                          // running in this process.
                                                          std::ofstream(game::save_slots::GetPath(1))
                                                              << "the other copy's save";
                                                      }},
                                         SavesChanged{"AnOlderCopyOfTheFolderWasPutBack",
                                                      [](const std::string& folder, const std::string& data) {
                                                          const std::string backup = folder + "/backup";
                                                          fs::copy(data, backup, fs::copy_options::recursive);
                                                          // Saves once more after the backup was made, so that
                                                          // the folder put back is older than what this copy
                                                          // last wrote.
                                                          DataSaver::Instance()->IncreaseDollars(1);
                                                          fs::remove_all(data);
                                                          fs::copy(backup, data, fs::copy_options::recursive);
                                                      }}),
                         [](const auto& info) { return info.param.name; });

// Two copies of the game, one as a process of its own and then this one, each of which finds the lock file
// gone when it comes to save.
TEST_F(DataFolderTest, ACopyThatFindsAnotherCopysSavesLeavesTheFolderToIt) {
    const std::string data = settings.paths.data;
    // Answers the consent dialog for the process, where no test player can click it.
    engine::WriteFileDurably(data + "/stand_ins.json", R"({"consent": {"answer": "AcceptAll"}})");
    GameProcess first(data, fs::path(data).parent_path() / "first-copy.txt");
    ASSERT_TRUE(first.IsRunning());
    // A whole second process starts, which takes far longer under the sanitizers on a busy machine.
    constexpr double Patience = 120;
    // Waits for the preferences, the first save and the lock, so that the first copy has really
    // settled in the folder before its lock file is taken away.
    ASSERT_TRUE(WaitUntil(
        [&] { return fs::exists(data + "/preferences.json") && tests::SlotFiles()[0] && IsLockHeld(data); },
        Patience))
        << first.Ending();

    // The first copy keeps its lock on the deleted file, so the game booted next can lock a new
    // one and both run over the same folder.
    fs::remove(data + "/.lock");
    BootTheGame();
    auto& saver = *DataSaver::Instance();
    ASSERT_TRUE(saver.IsDataLoaded());
    saver.SetShopName("The second copy's station");
    saver.IncreaseDollars(1);
    ASSERT_FALSE(saver.IsSaveFailing());

    // Removed a second time, so that the first copy finds no lock file in its way when it quits
    // and has to notice the changed saves.
    fs::remove(data + "/.lock");
    // Holds the second copy's saves, which the first copy's quit must leave as they are.
    const auto beforeQuit = tests::SlotFiles();
    const std::optional<int> status = first.Quit(Patience);
    ASSERT_TRUE(status) << first.Printed();
    // Under a sanitizer, what the graphics driver leaves at the end of the process fails its leak check.
    if (!tests::Sanitized) EXPECT_EQ(*status, 0) << first.Printed();
    EXPECT_EQ(tests::SlotFiles(), beforeQuit)
        << "The first copy's save at its quit went over the second copy's.";
    // Whether it found the other copy's lock or its saves.
    EXPECT_THAT(first.Printed(), HasSubstr("This copy saves nothing more into it"));

    // The second copy still owns the newest saves, so it may take the lock again and go on.
    saver.IncreaseDollars(1);
    EXPECT_FALSE(saver.IsSaveFailing());
    EXPECT_EQ(DollarsOfTheNewestSave(), saver.GetDollars());
    Quit();
    const auto text = engine::ReadFile(game::save_slots::GetPath(game::save_slots::GetLastSaveIndex()));
    EXPECT_THAT(text.value_or(""), HasSubstr("The second copy's station"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>());
}

/// A data folder that this copy cannot use, and what the window tells of it.
struct UnusableFolder {
    // The cases below fill these fields by position, so their order matters. The defaults are the
    // texts for a folder that another copy holds.
    std::string name;
    std::function<void(const std::string& folder, const std::string& data)> prepare;
    std::string problem;
    bool taken = false;  ///< Another lock holds it.
    // Left empty, it means real locks.
    DataFolderLock::LockCall lockCall = {};
    std::string title = "The game cannot keep its saves in its folder";
    /// What follows the data folder in the remedy.
    std::string remedy = ", or name another folder with --data-dir";
    // The window must show this text, the folder and `remedy` in one piece: by default `let this
    // user write to`, then the path, then `, or name another folder with --data-dir`.
    std::string remedyBefore = "let this user write to ";
};

class UnusableFolderTest : public DataFolderTest, public testing::WithParamInterface<UnusableFolder> {
protected:
    // A member rather than a local variable, so that the folder stays taken until the test is
    // over.
    std::optional<DataFolderLock> otherCopy;
};

TEST_P(UnusableFolderTest, IsExplainedInTheWindowAndLeftAsItWas) {
    const std::string data = settings.paths.data;
    // The order counts: the folder is prepared, then taken by the other copy if the case asks for
    // it, and then recorded, so the other copy's lock file belongs to what must be left alone.
    GetParam().prepare(folder, data);
    if (GetParam().taken) otherCopy.emplace(data);
    const auto before = Contents(data);

    // With `Ask`, a game that started would bring up the consent dialog, so its absence below
    // means something.
    BootTheGame(standins::ConsentAnswer::Ask, GetParam().lockCall);
    player->RunFrames(30);
    EXPECT_FALSE(driver::FindWidget("ConsentDialog")) << "Nothing is asked for a game that cannot start.";
    EXPECT_FALSE(Core::IsInitialized() || Core::IsInitializing()) << "No service starts behind the refusal.";
    const auto problem = driver::FindWidget("SaveProblem");
    ASSERT_TRUE(problem);
    EXPECT_THAT(TextOf(*problem), AllOf(HasSubstr(GetParam().title), HasSubstr(GetParam().problem),
                                        HasSubstr(GetParam().remedyBefore + data + GetParam().remedy)));
    EXPECT_FALSE(DataSaver::Instance()->IsDataLoaded());
    EXPECT_TRUE(DataSaver::RefusedLoad()) << "The game ends with a failure.";
    // The refusal must leave the player a working way out, so the quit goes through the button in
    // the window.
    player->Click("QuitButton");
    EXPECT_TRUE(engine::App().IsQuitRequested());
    Quit();
    // Compared after the quit, which covers late writes and a lock file left over from the
    // attempt.
    EXPECT_EQ(Contents(data), before);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The data folder cannot be used")));
}

INSTANTIATE_TEST_SUITE_P(
    DataFolders, UnusableFolderTest,
    testing::Values(UnusableFolder{"ALinkAtTheLock",
                                   [](const std::string& folder, const std::string& data) {
                                       // The link leads to a file that does not exist; the
                                       // comparison shows that the link itself is left in place.
                                       fs::create_symlink(folder + "/elsewhere", data + "/.lock");
                                   },
                                   "it is a link, which the game does not follow: remove the link",
                                   false,
                                   {},
                                   "The game cannot keep its saves in its folder",
                                   ", or name another folder with --data-dir",
                                   "move it away from "},
                    UnusableFolder{"AFileInItsPlace",
                                   [](const std::string&, const std::string& data) {
                                       // `fs::remove` deletes a folder only when it is empty,
                                       // which makes room for a file of the same name.
                                       fs::remove(data);
                                       engine::WriteFileDurably(data, "not a folder");
                                   },
                                   "Cannot make the data folder",
                                   false,
                                   {},
                                   "The game cannot keep its saves in its folder",
                                   ", or name another folder with --data-dir",
                                   "move it away from "},
                    UnusableFolder{"TakenByAnotherCopy", [](const std::string&, const std::string&) {},
                                   "Another copy of the game is using", true},
                    UnusableFolder{"OnAFileSystemThatRefusesLocks",
                                   [](const std::string&, const std::string&) {},
                                   "No locks available: its file system refuses locks", false,
                                   RefusingLocks(ENOLCK), "The game cannot lock its folder",
                                   " to keep other copies of the game out of it, and the file system of that "
                                   "folder refuses locks. Name a folder on a local disk with --data-dir",
                                   "The game locks a file in "}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
