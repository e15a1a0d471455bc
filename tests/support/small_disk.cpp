#include "support/small_disk.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/mount.h>

#include "base/format.h"

namespace tests {

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
    const std::string options = base::Format("size={0},mode=0700", bytes);
    mounted =
        mount("tmpfs", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
    if (!mounted) refusal = base::Format("No file system can be mounted here: {0}", std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    // Detached, so that a file still open in it cannot keep the mount in place.
    if (mounted) umount2(folder.c_str(), MNT_DETACH);
}

}  // namespace tests
