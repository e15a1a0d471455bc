#include "engine/window/link_opener.h"

#include <csignal>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"

namespace engine {

void LinkOpener::Open(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // In a session of its own, so that Ctrl+C in the game's terminal spares the browser. The game ignores
    // SIGXFSZ and holds back the quit signals for itself only: the opener and the browser start with every
    // signal at its default and none held, as a shell starts them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);

    if (error != 0)
        return base::LogWarning("Could not open {0} with {1}: {2}.", url, program, std::strerror(error));
    processes.push_back(process);
}

void LinkOpener::Reap() {
    std::erase_if(processes, [](pid_t process) {
        int status = 0;
        if (waitpid(process, &status, WNOHANG) == 0) return false;
        if (status != 0) base::LogWarning("The system could not open a link.");
        return true;
    });
}

}  // namespace engine
