#include <array>
#include <csignal>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "support/runtime_test.h"

extern char** environ;

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using FileSizeLimitTest = tests::RuntimeTest;

/// Smaller than the save that a new game begins with, and than the sound library's own file.
constexpr rlim_t LimitBytes = 1024;

/// The game as a process of its own under a limit on the size of each file it writes, as `prlimit --fsize`
/// sets. What it prints goes through a pipe, which the limit does not cover.
class LimitedGame {
public:
    explicit LimitedGame(const std::string& data) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        std::string program = FORECOURT_GAME, option = "--data-dir", folder = data, size = "--size=320x240";
        char* arguments[] = {program.data(), option.data(), folder.data(), size.data(), nullptr};
        std::vector<char*> environment;
        std::string video = "SDL_VIDEODRIVER=offscreen";
        environment.push_back(video.data());
        // The sound library's own choice of device stays, so that its file is limited too.
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("ALSOFT_DRIVERS=")) environment.push_back(*variable);
        }
        environment.push_back(nullptr);
        id = fork();
        if (id == 0) {
            const rlimit limit{LimitBytes, LimitBytes};
            // As a shell leaves it, whatever the test runner does with the signal.
            std::signal(SIGXFSZ, SIG_DFL);
            if (setrlimit(RLIMIT_FSIZE, &limit) == 0 && dup2(ends[1], STDOUT_FILENO) >= 0 &&
                dup2(ends[1], STDERR_FILENO) >= 0)
                execve(program.c_str(), arguments, environment.data());
            _exit(127);
        }
        close(ends[1]);
        output = ends[0];
        fcntl(output, F_SETFL, O_NONBLOCK);
    }
    LimitedGame(const LimitedGame&) = delete;

    /// Killed, as it need not end well for the test.
    ~LimitedGame() {
        if (id > 0 && !Ended()) {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
        if (output >= 0) close(output);
    }

    /// All it has printed so far.
    const std::string& Printed() {
        std::array<char, 4096> buffer;
        for (ssize_t count; (count = read(output, buffer.data(), buffer.size())) > 0;)
            printed.append(buffer.data(), count);
        return printed;
    }

    /// Whether it has ended, of itself or by a signal.
    bool Ended() {
        int ended = 0;
        if (!status && waitpid(id, &ended, WNOHANG) == id) status = ended;
        return status.has_value();
    }

    /// Why it ended, when it has.
    std::string Ending() {
        if (!Ended()) return "It runs.";
        if (WIFSIGNALED(*status)) return base::Format("It was ended by signal {0}.", WTERMSIG(*status));
        return base::Format("It ended with status {0}.", WEXITSTATUS(*status));
    }

    bool Started() const { return id > 0 && output >= 0; }

private:
    pid_t id = -1;
    int output = -1;
    std::string printed;
    std::optional<int> status;
};

TEST_F(FileSizeLimitTest, ASaveOverTheLimitFailsLikeAFullDiskAndTheGameGoesOn) {
    const std::string data = folder + "/limited";
    LimitedGame game(data);
    ASSERT_TRUE(game.Started());
    // The copy of the initial save is the first write past the limit, and the line comes after it has failed.
    // A whole process starts, which takes far longer under the sanitizers on a busy machine.
    constexpr double StartPatience = 120;
    EXPECT_TRUE(WaitUntil(
        [&] { return game.Ended() || game.Printed().find("could not be saved") != std::string::npos; },
        StartPatience));
    EXPECT_FALSE(game.Ended()) << game.Ending() << "\n" << game.Printed();
    EXPECT_THAT(game.Printed(), HasSubstr("supermarket_save.tmp: File too large"));
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry;
        if (entry.is_regular_file()) EXPECT_LE(entry.file_size(), LimitBytes) << entry;
    }
}

}  // namespace
}  // namespace app
