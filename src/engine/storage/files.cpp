#include "engine/storage/files.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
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

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

int CreateWithFolder(const std::filesystem::path& path) {
    const auto create = [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); };
    const int descriptor = create();
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    std::error_code reportedByCreate;
    std::filesystem::create_directories(path.parent_path(), reportedByCreate);
    return create();
}

/// Throws the fault that a test injects at `step`, or the `errno` of a failed `call`.
template <class Call>
void RunStep(WriteStep step, const std::string& path, Call call) {
    const auto& inject = base::Static<WriteFaults>().inject;
    if (const int fault = inject ? inject(step, path) : 0) throw IoError("write", path, fault);
    if (!call()) throw IoError("write", path, errno);
}

void WriteThenRename(const std::string& temporary, const std::string& path, std::string_view bytes) {
    const auto run = [&](WriteStep step, auto call) { RunStep(step, path, call); };
    OpenFile file{-1};
    run(WriteStep::Open, [&] { return (file.descriptor = CreateWithFolder(temporary)) >= 0; });
    run(WriteStep::Write, [&] { return WriteAll(file.descriptor, bytes); });
    run(WriteStep::Sync, [&] { return fsync(file.descriptor) == 0; });
    run(WriteStep::Rename, [&] { return rename(temporary.c_str(), path.c_str()) == 0; });
}

}  // namespace

IoError::IoError(std::string_view action, std::string_view path, int code)
    : Error(base::Format("Cannot {0} {1}: {2}", action, path, std::generic_category().message(code))),
      code(code) {}

std::optional<std::string> ReadFile(const std::string& path) {
    const OpenFile file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (file.descriptor < 0) throw IoError("read", path, errno);

    std::string bytes;
    char buffer[1 << 16];
    while (const ssize_t count = read(file.descriptor, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) throw IoError("read", path, errno);
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

void WriteFileDurably(const std::string& path, std::string_view bytes) {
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
    RunStep(WriteStep::SyncFolder, path, [&] {
        directory.descriptor =
            open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory.descriptor < 0) return false;
        // Some file systems cannot sync a folder; the file itself is already safe there.
        return fsync(directory.descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    });
}

}  // namespace engine
