/*
 * Runs the game as a child process and follows it by its process id and by what it prints, to a
 * file or through a pipe. The constructor prepares strings, arguments and pipe before the fork,
 * because the child may then make only calls that are safe there. Ended reaps a finished child and
 * stores its wait status, which ExitStatus and Ending read, so a caller learns of an end through
 * Ended. The destructor kills and reaps a child that still runs.
 */
#include "app/support/game_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"

extern char** environ;

namespace app {
namespace {

/// The test's own environment under `start`'s variables, with no screen, and with no sound device unless
/// `soundDevice`. Where a name is given twice, the first counts.
std::vector<std::string> Environment(const GameStart& start) {
    const bool soundDevice = start.soundDevice;
    std::vector<std::string> variables = start.variables;
    // Stands after the start's own variables and before the inherited ones, so a start may still
    // choose another video driver, but the surrounding environment may not.
    variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    if (!soundDevice) variables.emplace_back("ALSOFT_DRIVERS=null");
    for (char** variable = environ; *variable; ++variable) {
        // With a sound device, an inherited ALSOFT_DRIVERS is left out so that the library chooses
        // freely. Without one it may be copied, since the null entry before it wins.
        if (!std::string_view(*variable).starts_with("ALSOFT_DRIVERS=") || !soundDevice)
            variables.emplace_back(*variable);
    }
    return variables;
}

}  // namespace

GameProcess::GameProcess(const std::string& folder, const GameStart& start) : output(start.output) {
    std::vector<std::string> variables = Environment(start);
    std::vector<char*> environment;
    // These pointers lead into the strings of `variables`, which must not change or go away before
    // the exec.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = FORECOURT_GAME, option = "--data-dir", data = folder, size = "--size=320x240";
    char* arguments[] = {program.data(), option.data(), data.data(), size.data(), nullptr};
    int ends[2] = {-1, -1};
    // The flag closes both pipe ends at the exec, while the copies that dup2 makes in the child
    // stay open.
    if (!output && pipe2(ends, O_CLOEXEC) != 0) return;

    id = fork();
    if (id == 0) {
        // Only calls that are safe between a fork and an exec.
        const int printing = output ? open(output->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644) : ends[1];
        bool ready =
            printing >= 0 && dup2(printing, STDOUT_FILENO) >= 0 && dup2(printing, STDERR_FILENO) >= 0;
        // As a shell leaves it, whatever the test runner does with the signal.
        std::signal(SIGXFSZ, SIG_DFL);
        for (const auto& [resource, bytes] :
             {std::pair{RLIMIT_AS, start.addressSpace}, std::pair{RLIMIT_FSIZE, start.fileSize}}) {
            // Soft and hard limit are the same, so an ordinary process cannot raise it again. The
            // 0 for a missing value is never applied.
            const rlimit limit{bytes.value_or(0), bytes.value_or(0)};
            if (bytes) ready = ready && setrlimit(resource, &limit) == 0;
        }
        // A failed preparation or exec shows up as exit status 127. _exit skips the exit handlers
        // and stream buffers copied from the test.
        if (ready) execve(program.c_str(), arguments, environment.data());
        _exit(127);
    }
    if (output) return;
    // While this process held a writing end, the pipe would never report its end.
    close(ends[1]);
    pipe = ends[0];
    // Lets Printed take what is there without waiting. The game's own end still blocks when the
    // pipe is full.
    fcntl(pipe, F_SETFL, O_NONBLOCK);
}

GameProcess::~GameProcess() {
    if (id > 0 && !Ended()) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    if (pipe >= 0) close(pipe);
}

std::int64_t GameProcess::PeakAddressSpace() const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kibibytes: stoll skips the blanks before the number and stops at the
        // unit, so 2048 becomes 2097152 bytes.
        if (line.starts_with("VmPeak:")) return std::stoll(line.substr(7)) * 1024;
    }
    return 0;
}

std::optional<int> GameProcess::Quit(double patience) {
    using Clock = std::chrono::steady_clock;
    const auto sent = Clock::now();
    if (!Ended()) kill(id, SIGTERM);
    while (!Ended() && std::chrono::duration<double>(Clock::now() - sent).count() < patience) {
        // A process of its own cannot be stepped; it is looked at often instead.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Reads what the last Ended call stored, so it is empty when the patience ran out first.
    return ExitStatus();
}

bool GameProcess::Ended() {
    int ended = 0;
    // waitpid answers 0 while the child runs. Once it has been reaped its id may be given to
    // another process, so the stored status prevents a second wait.
    if (id > 0 && !status && waitpid(id, &ended, WNOHANG) == id) status = ended;
    return status.has_value();
}

std::optional<int> GameProcess::ExitStatus() const {
    if (!status) return std::nullopt;
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

std::string GameProcess::Ending() {
    if (!Ended()) return "It runs.";
    if (WIFSIGNALED(*status)) return base::Format("It was ended by signal {0}.", WTERMSIG(*status));
    return base::Format("It ended with status {0}.", WEXITSTATUS(*status));
}

const std::string& GameProcess::Printed() {
    // A file is read whole again on each call, while bytes taken from a pipe are gone from it and
    // must be added to those kept.
    if (output) {
        std::ifstream file(*output, std::ios::binary);
        printed.assign(std::istreambuf_iterator<char>(file), {});
        return printed;
    }
    std::array<char, 4096> buffer;
    // Ends at 0, when the writers are gone, and at -1, when the pipe is empty for now.
    for (ssize_t count; pipe >= 0 && (count = read(pipe, buffer.data(), buffer.size())) > 0;)
        printed.append(buffer.data(), count);
    return printed;
}

}  // namespace app
