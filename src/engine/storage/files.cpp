#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"
#include "base/runtime.h"

namespace engine {
namespace {

/// Closes a file descriptor on leaving.
struct OpenFile {
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    int descriptor;
};

std::size_t Offered(std::size_t left) {
    const auto& offered = base::Static<WriteFaults>().offered;
    return offered ? std::min(offered(left), left) : left;
}

}  // namespace

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), Offered(bytes.size()));
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0) {
            errno = EIO;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

namespace {

int CreateWithFolder(const std::string& path) {
    const int descriptor = CreateNewFile(path);
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    // A folder removed since the first check is made anew by the check itself, in the same step that
    // decides whether it may be written.
    CheckWrite(path);
    std::error_code reportedByCreate;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByCreate);
    return CreateNewFile(path);
}

/// Throws the fault that a test injects at `step` of writing `path`, or the `errno` of a failed `call`, as a
/// failure of `failing`.
template <class Call>
void RunStep(WriteStep step, const std::string& path, const std::string& failing, Call call) {
    if (const int fault = InjectedFault(step, path)) throw IoError("write", failing, fault);
    if (!call()) throw IoError("write", failing, errno);
}

void WriteThenRename(const std::string& temporary, const std::string& path, std::string_view bytes) {
    const auto run = [&](WriteStep step, auto call) {
        RunStep(step, path, step == WriteStep::Rename ? path : temporary, call);
    };
    OpenFile file{-1};
    run(WriteStep::Open, [&] { return (file.descriptor = CreateWithFolder(temporary)) >= 0; });
    run(WriteStep::Write, [&] { return WriteAll(file.descriptor, bytes); });
    run(WriteStep::Sync, [&] { return fsync(file.descriptor) == 0; });
    run(WriteStep::Rename, [&] { return rename(temporary.c_str(), path.c_str()) == 0; });
}

IoError TooLarge(const std::string& path) {
    return {"read", path, EFBIG, base::Format("it is larger than {0} MB", MaxReadBytes >> 20)};
}

/// Refuses what is not a regular file, or is too large to be ours.
void RequireReadable(int descriptor, const std::string& path) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0) throw IoError("read", path, errno);
    if (!S_ISREG(status.st_mode)) throw IoError("read", path, EINVAL, "it is not a regular file");
    if (status.st_size > MaxReadBytes) throw TooLarge(path);
}

}  // namespace

IoError::IoError(std::string_view action, std::string_view path, int code)
    : IoError(action, path, code, std::generic_category().message(code)) {}

IoError::IoError(std::string_view action, std::string_view path, int code, std::string_view reason)
    : Error(base::Format("Cannot {0} {1}: {2}", action, path, reason)), code(code) {}

std::optional<std::string> ReadFile(const std::string& path) {
    // Without waiting: a pipe or a device at the path must not hold the game up.
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file.descriptor < 0) throw IoError("read", path, errno);
    RequireReadable(file.descriptor, path);

    std::string bytes;
    char buffer[1 << 16];
    while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) throw IoError("read", path, errno);
        if (count > 0) bytes.append(buffer, count);
        // The file may grow while it is read.
        if (std::ssize(bytes) > MaxReadBytes) throw TooLarge(path);
    }
    return bytes;
}

int CreateNewFile(const std::string& path) {
    // Unlinking removes a link itself, never what it names. A folder at the path stays and is reported.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

int InjectedFault(WriteStep step, const std::string& path) {
    const auto& inject = base::Static<WriteFaults>().inject;
    return inject ? inject(step, path) : 0;
}

void CheckWrite(const std::string& path) {
    if (const auto& check = base::Static<WriteChecks>().check) check(path);
}

std::string FileIdentity(const std::string& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) return {};
    const auto text = [](auto number) { return std::to_string(number); };
    return text(status.st_dev) + ":" + text(status.st_ino) + ":" + text(status.st_size) + ":" +
           text(status.st_mtim.tv_sec) + "." + text(status.st_mtim.tv_nsec);
}

ReadFailure ReadFailureOf(const IoError& error) {
    switch (error.Code()) {
        case EINVAL:
        case EISDIR: return ReadFailure::NotAFile;
        case EFBIG: return ReadFailure::TooLarge;
        default: return ReadFailure::Refused;
    }
}

void WriteFileDurably(const std::string& path, std::string_view bytes) {
    if (std::ssize(bytes) > MaxReadBytes)
        throw IoError(
            "write", path, EFBIG,
            base::Format("it would be larger than {0} MB, which is never read back", MaxReadBytes >> 20));
    // Outside the clean-up below: a refused write must not touch what is at the path either.
    CheckWrite(path);
    const std::string temporary = path + ".tmp";
    try {
        WriteThenRename(temporary, path, bytes);
    } catch (const IoError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    OpenFile directory{-1};
    RunStep(WriteStep::SyncFolder, path, folder.string(), [&] {
        directory.descriptor =
            open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory.descriptor < 0) return false;
        // Some file systems cannot sync a folder; the file itself is already safe there.
        return fsync(directory.descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    });
}

}  // namespace engine
