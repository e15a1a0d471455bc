#include "framework/tester_overlay/output/log_recording.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"
#include "engine/storage/files.h"

namespace Quorvel::VazezaDID::Output {

LogRecording::LogRecording(const std::string& path) : path(path) {
    engine::WriteFileDurably(path, {});
    // Something put at the name since would not be ours: a link is refused, and a pipe must not hold the
    // game up.
    descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw engine::IoError("record to", path, errno);
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        throw engine::IoError("record to", path, EINVAL, "it is not a regular file");
    }
}

LogRecording::~LogRecording() {
    if (descriptor >= 0) close(descriptor);
}

void LogRecording::RequireStillAtPath() const {
    struct stat held{}, found{};
    if (fstat(descriptor, &held) != 0) throw engine::IoError("record to", path, errno);
    if (lstat(path.c_str(), &found) != 0 || found.st_dev != held.st_dev || found.st_ino != held.st_ino)
        throw engine::IoError("record to", path, ENOENT,
                              "the file was removed or replaced since it was made");
}

bool LogRecording::Fits(std::string_view line) const {
    return size + std::ssize(line) + 1 <= engine::MaxReadBytes;
}

void LogRecording::Append(std::string_view line) {
    if (!Fits(line)) {
        throw engine::IoError("record to", path, EFBIG,
                              base::Format("it would be larger than {0} MB", engine::MaxReadBytes >> 20));
    }
    engine::CheckWrite(path);
    RequireStillAtPath();
    std::string bytes(line);
    bytes += '\n';
    if (!engine::WriteAll(descriptor, bytes)) {
        const int failure = errno;
        // What went in of the line is taken back, so that the file ends with a whole line.
        (void)ftruncate(descriptor, size);
        throw engine::IoError("record to", path, failure);
    }
    size += std::ssize(bytes);
}

}  // namespace Quorvel::VazezaDID::Output
