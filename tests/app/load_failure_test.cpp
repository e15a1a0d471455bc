#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "engine/storage/files.h"
#include "game/save/save_slots.h"
#include "support/runtime_test.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using LoadFailureTest = tests::RuntimeTest;

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FORECOURT_SANITIZED 1
#endif
#endif

/// The game as a process of its own over `folder`, drawing to no screen, with at most `addressSpace` bytes of
/// memory when that is given. It is killed when the test is done with it.
class Game {
public:
    Game(const std::string& folder, const std::string& output, rlim_t addressSpace = RLIM_INFINITY) {
        std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
        for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        std::string program = FORECOURT_GAME, option = "--data-dir", data = folder, size = "--size=320x240";
        char* arguments[] = {program.data(), option.data(), data.data(), size.data(), nullptr};
        const rlimit limit{addressSpace, addressSpace};
        id = fork();
        if (id != 0) return;
        // Only calls that are safe between a fork and an exec.
        const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        setrlimit(RLIMIT_AS, &limit);
        execve(program.c_str(), arguments, environment.data());
        _exit(127);
    }
    Game(const Game&) = delete;

    ~Game() {
        if (id <= 0) return;
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    /// The most memory that the process has had at once, in bytes.
    std::int64_t PeakAddressSpace() const {
        std::ifstream status("/proc/" + std::to_string(id) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmPeak:")) return std::stoll(line.substr(7)) * 1024;
        }
        return 0;
    }

    /// Closes the window as a player would and answers the exit status, or -1 when the game did not exit.
    int Close() {
        kill(id, SIGTERM);
        int status = 0;
        const pid_t ended = waitpid(std::exchange(id, 0), &status, 0);
        return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool IsRunning() const { return id > 0; }

private:
    pid_t id = 0;
};

/// The save that ships with the game, with a shop name so long that the save is as large as a save may be.
std::string LargestSave() {
    std::string save = engine::ReadFile(base::Folders().assets + "/supermarket_save.json").value();
    constexpr std::size_t SpareBytes = 4096;
    save = base::ReplaceAll(save, "\"Sunny Stop\"",
                            "\"" + std::string(engine::MaxReadBytes - save.size() - SpareBytes, 'A') + "\"");
    return save + std::string(engine::MaxReadBytes - save.size(), ' ');
}

std::string Read(const std::string& path) {
    return engine::ReadFile(path).value_or("");
}

TEST_F(LoadFailureTest, MemoryThatRunsOutInTheLoadRefusesTheStartAndChangesNoSave) {
#ifdef FORECOURT_SANITIZED
    GTEST_SKIP() << "A sanitizer's allocator ends the process when memory runs out, rather than throw.";
#endif
    // How much memory the game takes up to a first save, on this machine, with nothing to load.
    const std::string empty = folder + "/empty";
    std::int64_t started = 0;
    {
        Game game(empty, folder + "/empty.txt");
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
    Game game(data, output, static_cast<rlim_t>(started + Headroom));
    ASSERT_TRUE(game.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return base::Contains(Read(output), "Cannot load the saved game"); }, 60))
        << Read(output);
    EXPECT_THAT(Read(output), testing::HasSubstr("there was not enough memory for it. Nothing was changed"));
    EXPECT_EQ(game.Close(), 1) << "The game ends with a failure.";
    EXPECT_TRUE(Read(data + "/supermarket_save") == before) << "The save was changed.";
    for (const std::string_view slot : game::save_slots::saveNames)
        EXPECT_EQ(fs::exists(data + "/" + std::string(slot)), slot == "supermarket_save") << slot;
}

}  // namespace
}  // namespace app
