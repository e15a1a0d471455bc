#include "app/folders.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/boot.h"
#include "base/format.h"
#include "driver/player.h"
#include "engine/canvas/graphics.h"
#include "engine/platform/application.h"
#include "engine/platform/heap.h"
#include "engine/storage/files.h"
#include "game/save/data_saver.h"
#include "game/save/save_slots.h"
#include "sdk/plugins.h"
#include "standins/consent/local_consent_platform.h"
#include "support/engine_test.h"

extern char** environ;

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
    constexpr std::size_t LongestShown = 1000;
    if (bytes.size() <= LongestShown) return bytes;
    return base::Format("({0} bytes, hash {1})", bytes.size(), std::hash<std::string>()(bytes));
}

/// Every file under `folder` with what it holds, or the file itself when it is not a folder.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(fs::symlink_status(folder))) {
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

/// Whether a process holds the lock of `folder`.
bool IsLockHeld(const std::string& folder) {
    const int lock = open((folder + "/.lock").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) return false;
    const bool held = flock(lock, LOCK_EX | LOCK_NB) != 0;
    close(lock);
    return held;
}

/// Another copy of the game, started with `folder` as its data folder and drawing to no screen. It is
/// killed when the test is done with it.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& folder) {
        const std::string output = fs::path(folder).parent_path() / "other-copy.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = FORECOURT_GAME, option = "--data-dir", data = folder, size = "--size=320x240";
        char* arguments[] = {program.data(), option.data(), data.data(), size.data(), nullptr};
        started = posix_spawn(&id, program.c_str(), &actions, nullptr, arguments, environment.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    OtherCopy(const OtherCopy&) = delete;

    ~OtherCopy() {
        if (!started) return;
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    bool started = false;

private:
    pid_t id = 0;
};

/// The game in this process, over its data folder and that folder's lock.
class DataFolderTest : public tests::EngineTest {
protected:
    /// A player who would `answer` the consent dialog as asked, or who chooses at once.
    void BootTheGame(standins::ConsentAnswer answer = standins::ConsentAnswer::AcceptAll) {
        lock.emplace(settings.paths.data);
        lock->Guard();
        engine::PrepareHeap();
        Boot();
        dynamic_cast<standins::LocalConsentPlatform&>(sdk::Get<sdk::IConsentPlatform>()).answer = answer;
        player.emplace(*clock);
        player->RunFrames(10);
    }

    /// The texts of the labels under the widget, one after another.
    static std::string TextOf(engine::Node& node) {
        const auto label = node.Get<engine::Label>();
        std::string text = label ? label->Text() + "|" : "";
        for (engine::Node* child : node.Children()) text += TextOf(*child);
        return text;
    }

    /// Quits in good order, so that whatever the game writes at its end has been tried, while the lock
    /// still guards the folder.
    void Quit() {
        engine::App().NotifyQuit();
        player.reset();
        RestartRuntime();
    }

    std::optional<DataFolderLock> lock;
    std::optional<driver::Player> player;
};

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
    const DataFolderLock other(data);
    EXPECT_THAT([&] { engine::WriteFileDurably(data + "/cache/file", "mine"); },
                ThrowsMessage<engine::IoError>(HasSubstr("another copy")));
    EXPECT_FALSE(fs::exists(data + "/cache/file"));
    TakeErrors();
}

TEST_F(FoldersTest, ALinkAtTheLockIsNotFollowedAndTheProblemSaysWhatToDo) {
    const std::string data = settings.paths.data;
    fs::create_symlink(folder + "/elsewhere", data + "/.lock");
    EXPECT_THAT(DataFolderLock(data).Problem(),
                Optional(AllOf(HasSubstr(data + "/.lock: it is a link"), HasSubstr("remove the link"))));
    EXPECT_FALSE(fs::exists(folder + "/elsewhere"));
}

TEST_F(DataFolderTest, ACopyWhoseFolderAnotherCopyTookSavesNothingMoreThereAndSaysSo) {
    const std::string data = settings.paths.data;
    BootTheGame();
    auto& saver = *DataSaver::Instance();
    ASSERT_TRUE(saver.IsDataLoaded());
    saver.SetShopName("The first copy's station");
    saver.SaveData();
    ASSERT_FALSE(saver.IsSaveFailing());

    fs::remove_all(data);
    const OtherCopy other(data);
    ASSERT_TRUE(other.started);
    // A whole second process starts, which takes far longer under the sanitizers on a busy machine.
    constexpr double StartPatience = 120;
    ASSERT_TRUE(WaitUntil([&] { return IsLockHeld(data) && fs::exists(game::save_slots::GetPath(0)); },
                          StartPatience));

    for (int save = 0; save < 2; ++save) {
        saver.IncreaseDollars(1);
        player->RunFrames();
    }
    EXPECT_TRUE(saver.IsSaveFailing());
    EXPECT_TRUE(driver::FindWidget("SaveWarning"));
    Quit();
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

/// A data folder that this copy cannot use, and what the window tells of it.
struct UnusableFolder {
    std::string name;
    std::function<void(const std::string& folder, const std::string& data)> prepare;
    std::string problem;
    bool taken = false;  ///< Another lock holds it.
};

class UnusableFolderTest : public DataFolderTest, public testing::WithParamInterface<UnusableFolder> {
protected:
    std::optional<DataFolderLock> otherCopy;
};

TEST_P(UnusableFolderTest, IsExplainedInTheWindowAndLeftAsItWas) {
    const std::string data = settings.paths.data;
    GetParam().prepare(folder, data);
    if (GetParam().taken) otherCopy.emplace(data);
    const auto before = Contents(data);

    BootTheGame(standins::ConsentAnswer::Ask);
    player->RunFrames(30);
    EXPECT_FALSE(driver::FindWidget("ConsentDialog")) << "Nothing is asked for a game that cannot start.";
    const auto problem = driver::FindWidget("SaveProblem");
    ASSERT_TRUE(problem);
    EXPECT_THAT(
        TextOf(*problem),
        AllOf(HasSubstr("The game cannot keep its saves in its folder"), HasSubstr(GetParam().problem),
              HasSubstr("let this user write to " + data + ", or name another folder with --data-dir")));
    EXPECT_FALSE(DataSaver::Instance()->IsDataLoaded());
    EXPECT_TRUE(DataSaver::RefusedLoad()) << "The game ends with a failure.";
    player->Click("QuitButton");
    EXPECT_TRUE(engine::App().IsQuitRequested());
    Quit();
    EXPECT_EQ(Contents(data), before);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("The data folder cannot be used")));
}

INSTANTIATE_TEST_SUITE_P(
    DataFolders, UnusableFolderTest,
    testing::Values(UnusableFolder{"ALinkAtTheLock",
                                   [](const std::string& folder, const std::string& data) {
                                       fs::create_symlink(folder + "/elsewhere", data + "/.lock");
                                   },
                                   "it is a link, which the game does not follow: remove the link"},
                    UnusableFolder{"AFileInItsPlace",
                                   [](const std::string&, const std::string& data) {
                                       fs::remove(data);
                                       engine::WriteFileDurably(data, "not a folder");
                                   },
                                   "Cannot make the data folder"},
                    UnusableFolder{"TakenByAnotherCopy", [](const std::string&, const std::string&) {},
                                   "Another copy of the game is using", true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
