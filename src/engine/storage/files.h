#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace engine {

/// A failed file operation, with its `errno`.
class IoError : public base::Error {
public:
    IoError(std::string_view action, std::string_view path, int code);

    const char* Kind() const override { return "IOException"; }
    int Code() const { return code; }

private:
    int code;
};

/// Nothing when there is no such file; throws `IoError` when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file whole or not at all: temporary file, fsync, rename. Makes the folder when it is missing.
/// Throws `IoError`.
void WriteFileDurably(const std::string& path, std::string_view bytes);

/// Makes the last rename to `path` survive a power cut, by syncing the folder that holds it. Worth its cost
/// where another file is about to name this one. Throws `IoError`.
void SyncFolderOf(const std::string& path);

enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

/// Reached as `Static<WriteFaults>()`: lets a test fail a step of `WriteFileDurably` or `SyncFolderOf` with
/// an `errno`.
struct WriteFaults {
    std::function<int(WriteStep, const std::string& path)> inject;
};

}  // namespace engine
