#include "support/small_disk.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/mount.h>

#include "base/format.h"

namespace tests {

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    const std::string options = base::Format("size={0},mode=0700", bytes);
    mounted =
        mount("tmpfs", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
    if (mounted) return;
    const int code = errno;
    refusal = base::Format("No file system can be mounted here: {0}", std::strerror(code));
    // Only the want of rights is the test's surroundings; anything else is a fault in the test.
    if (code != EPERM) ADD_FAILURE() << refusal;
}

SmallDisk::~SmallDisk() {
    // Detached, so that a file still open in it cannot keep the mount in place.
    if (mounted) umount2(folder.c_str(), MNT_DETACH);
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) : signalBefore(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{std::min(bytes, before.rlim_max), before.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "No file size limit: " << std::strerror(errno);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
}

}  // namespace tests
