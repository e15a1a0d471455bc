#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

namespace app {

/// How a `GameProcess` starts.
struct GameStart {
    /// The file that what the game prints goes to. Without one it goes through a pipe, which no limit on the
    /// size of files covers; `Printed` must then be read now and then, or the game waits once the pipe is
    /// full.
    std::optional<std::string> output;
    std::optional<rlim_t> addressSpace;  ///< The most memory it may have at once, in bytes.
    std::optional<rlim_t> fileSize;  ///< The largest file it may write, in bytes, as `prlimit --fsize` sets.
    bool soundDevice = false;        ///< Plays to the sound library's own choice of device, not to none.
    std::vector<std::string> variables;  ///< Set over the test's own environment, each as "NAME=value".
};

/// The game as a process of its own over the data folder `folder`, drawing to no screen. It is killed when
/// the test is done with it.
class GameProcess {
public:
    GameProcess(const std::string& folder, const GameStart& start);
    /// Printing to the file `output`, with at most `addressSpace` bytes of memory when that is given.
    GameProcess(const std::string& folder, const std::string& output,
                std::optional<rlim_t> addressSpace = std::nullopt)
        : GameProcess(folder, GameStart{.output = output, .addressSpace = addressSpace}) {}
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    /// Whether it was started and has not been seen to end.
    bool IsRunning() const { return id > 0 && !status; }
    /// The most memory that the process has had at once, in bytes.
    std::int64_t PeakAddressSpace() const;
    /// Sends SIGTERM, which the game takes as the window being closed, and answers its exit status once it
    /// has ended: -1 when a signal ended it, nothing when it still ran after `patience` seconds. One that had
    /// already ended answers at once.
    std::optional<int> Quit(double patience);

    /// Whether it has ended, of itself or by a signal.
    bool Ended();
    /// Why it ended, in words, or that it runs.
    std::string Ending();
    /// All it has printed so far.
    const std::string& Printed();

private:
    std::optional<int> ExitStatus() const;

    pid_t id = 0;
    std::optional<int> status;  ///< As `waitpid` gave it, once it has ended.
    std::optional<std::string> output;
    int pipe = -1;  ///< Its reading end, without an output file.
    std::string printed;
};

}  // namespace app
