#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/types.h>

namespace app {

/// The game as a process of its own over the data folder `folder`, drawing to no screen and playing to no
/// sound device, with what it prints going to the file `output`. It is killed when the test is done with it.
class GameProcess {
public:
    /// With at most `addressSpace` bytes of memory, when that is given.
    GameProcess(const std::string& folder, const std::string& output,
                std::optional<rlim_t> addressSpace = std::nullopt);
    GameProcess(const GameProcess&) = delete;
    ~GameProcess();

    bool IsRunning() const { return id > 0; }
    /// The most memory that the process has had at once, in bytes.
    std::int64_t PeakAddressSpace() const;
    /// Sends SIGTERM, which the game takes as the window being closed, and answers its exit status once it
    /// has ended: -1 when a signal ended it, nothing when it still ran after `patience` seconds.
    std::optional<int> Quit(double patience);

private:
    pid_t id = 0;
};

}  // namespace app
