#pragma once

#include <cstddef>
#include <cstdint>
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
    /// With `reason` in place of the system's text for `code`.
    IoError(std::string_view action, std::string_view path, int code, std::string_view reason);

    const char* Kind() const override { return "IOException"; }
    int Code() const { return code; }

private:
    int code;
};

/// Far above any save, preferences or settings file; a larger one is not ours.
inline constexpr std::int64_t MaxReadBytes = std::int64_t{64} << 20;

/// Nothing when there is no such file. Throws `IoError` when it cannot be read: with `EINVAL` for what is
/// not a regular file (a folder, a pipe, a device), without waiting for it, and with `EFBIG` for one of more
/// than `MaxReadBytes`. A link to a regular file is read.
std::optional<std::string> ReadFile(const std::string& path);

/// What a failed `ReadFile` tells of the file, alike for every file of the data folder.
enum class ReadFailure {
    /// Not a regular file, so nothing of ours: it is kept aside as damaged content would be.
    NotAFile,
    /// Larger than `MaxReadBytes`, which nothing of ours is written as. It is left as it is, and told.
    TooLarge,
    /// The read itself failed: no right to read it, a failing disk. It is left as it is, and told.
    Refused,
};

ReadFailure ReadFailureOf(const IoError& error);

/// Tells apart what stands at `path`, without reading it: another file, or the same one changed, gives
/// another text. Empty when there is nothing.
std::string FileIdentity(const std::string& path);

/// Replaces the file whole or not at all: temporary file, fsync, rename. The temporary file is made new,
/// never through a link, and a link at `path` is replaced rather than followed. Makes the folder when it is
/// missing. Throws `IoError`, which names the file that failed, also with `EFBIG` before anything is changed
/// for bytes that `ReadFile` would refuse as too large.
void WriteFileDurably(const std::string& path, std::string_view bytes);

/// Writes the whole of `bytes` at the descriptor's place, going on after a short write or an interruption.
/// The one way of the file layer to do so. False, with `errno`, when a write fails, and with `EIO` when one
/// takes nothing, as asking again would only get nothing again.
[[nodiscard]] bool WriteAll(int descriptor, std::string_view bytes);

/// Opens `path` for writing as a file of its own: whatever was there, a link included, is removed first and
/// never written through. The descriptor, or -1 with `errno`.
int CreateNewFile(const std::string& path);

/// Makes the last rename to `path` survive a power cut, by syncing the folder that holds it. Worth its cost
/// where another file is about to name this one. Throws `IoError`.
void SyncFolderOf(const std::string& path);

/// `RenameAside` and `LinkAside` are the moves that `KeepAside` tries first.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder, RenameAside, LinkAside };

/// Reached as `Static<WriteFaults>()`: lets a test fail a step of `WriteFileDurably`, `SyncFolderOf` or
/// `KeepAside` with an `errno`, or shorten the writes of the file layer.
struct WriteFaults {
    std::function<int(WriteStep, const std::string& path)> inject;
    /// How many of the `left` bytes one `write` call is offered. 0 makes every call take nothing, as a faulty
    /// file system may answer.
    std::function<std::size_t(std::size_t left)> offered;
};

/// The `errno` that a test makes `step` of writing `path` fail with, or 0.
int InjectedFault(WriteStep step, const std::string& path);

/// Reached as `Static<WriteChecks>()`: `check` hears of each path that is about to be written, appended to,
/// moved, renamed or deleted, before anything is made or changed for it, and again when `WriteFileDurably`
/// finds the file's folder gone. It may make the folder that holds the path, and may throw `IoError` to stop
/// the change.
struct WriteChecks {
    std::function<void(const std::string& path)> check;
};

/// Asks the `WriteChecks` whether `path` may be changed; throws `IoError` when not. Every change to the
/// files of the game's folders comes through here first.
void CheckWrite(const std::string& path);

}  // namespace engine
