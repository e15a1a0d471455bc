#include "app/support/game_process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace app {

GameProcess::GameProcess(const std::string& folder, const std::string& output,
                         std::optional<rlim_t> addressSpace) {
    std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = FORECOURT_GAME, option = "--data-dir", data = folder, size = "--size=320x240";
    char* arguments[] = {program.data(), option.data(), data.data(), size.data(), nullptr};
    id = fork();
    if (id != 0) return;
    // Only calls that are safe between a fork and an exec.
    const int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    if (addressSpace) {
        const rlimit limit{*addressSpace, *addressSpace};
        setrlimit(RLIMIT_AS, &limit);
    }
    execve(program.c_str(), arguments, environment.data());
    _exit(127);
}

GameProcess::~GameProcess() {
    if (id <= 0) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

std::int64_t GameProcess::PeakAddressSpace() const {
    std::ifstream status("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) return std::stoll(line.substr(7)) * 1024;
    }
    return 0;
}

std::optional<int> GameProcess::Quit(double patience) {
    using Clock = std::chrono::steady_clock;
    const auto sent = Clock::now();
    kill(id, SIGTERM);
    while (std::chrono::duration<double>(Clock::now() - sent).count() < patience) {
        int status = 0;
        if (waitpid(id, &status, WNOHANG) == id) {
            id = 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        // A process of its own cannot be stepped; it is looked at often instead.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

}  // namespace app
