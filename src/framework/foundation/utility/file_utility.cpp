/*
 * Reads and changes files below one of the application's folders, or at a path taken as it stands
 * for Global. Each call turns its path and target into a full path through GetGlobalPathToFile.
 * Reads and writes run inside HandlingIoErrors, which turns ordinary failures into an empty or
 * false result and lets the rest out as exceptions. Changes to files and folders go through
 * Modify, which gives the caller no result. Streaming assets can be read but not changed.
 */
#include "framework/foundation/utility/file_utility.h"

#include <algorithm>
#include <filesystem>

#include "base/scheduler.h"
#include "base/text.h"
#include "engine/storage/files.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/application.h"

namespace Quorvel::Utility::FileUtility {
namespace {

namespace fs = std::filesystem;

// Sorts error codes into ordinary failures and those worth an exception. ENOENT or a full disk
// makes HandlingIoErrors answer false, while EIO is not listed and is thrown.
bool IsEverydayFailure(int code) {
    // A file too large to be ours reads as none, like one that cannot be read.
    constexpr int Codes[] = {EACCES, EPERM, EROFS, ENOENT, ENOTDIR, EISDIR, ENOMEM, EBUSY, ETXTBSY, EFBIG};
    return IsDiskFull(code) || std::ranges::count(Codes, code) > 0;
}

/// Answers whether `operation` ran to its end.
bool HandlingIoErrors(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const engine::IoError& error) {
        if (!IsEverydayFailure(error.Code())) throw;
    } catch (const fs::filesystem_error& error) {
        const int code = error.code().value();
        // Rethrown as IoError, so callers meet one exception type for file errors. For a move,
        // path1 is the source.
        if (!IsEverydayFailure(code)) throw engine::IoError("change", error.path1().string(), code);
    }
    return false;
}

// Refuses streaming assets, then checks the full path for writing before `change` touches
// anything. An ordinary failure ends the change without a log entry here.
void Modify(std::string_view path, TargetDirectory target,
            const std::function<void(const fs::path&)>& change) {
    if (target == TargetDirectory::StreamingAssets)
        return Log::Error("You can't modify Streaming Assets in runtime!");
    HandlingIoErrors([&] {
        const std::string fullPath = GetGlobalPathToFile(path, target);
        engine::CheckWrite(fullPath);
        change(fullPath);
    });
}

// False for "/" and for an empty path. A bare name such as "a.txt" passes, though it names no
// folder.
bool HasParent(const fs::path& path) {
    const bool hasParent = path.has_relative_path();
    if (!hasParent) Log::Error("Can't get parent directory of target path " + path.string());
    return hasParent;
}

// The folders are empty until Application::CacheRuntimeValues has run, and a relative path would
// then stay relative. Global has no folder and would throw, so GetGlobalPathToFile handles it
// beforehand.
const std::string& RootOf(TargetDirectory target) {
    const auto& application = Engine::Application::Current();
    switch (target) {
        case TargetDirectory::DataPath: return application.DataPath;
        case TargetDirectory::PersistentDataPath: return application.PersistentDataPath;
        case TargetDirectory::Cache: return application.TemporaryCachePath;
        case TargetDirectory::StreamingAssets: return application.StreamingAssetsPath;
        default: throw base::ArgumentOutOfRangeException("targetDirectory");
    }
}

}  // namespace

// "/data" and "a/b.txt" give "/data/a/b.txt". An absolute path takes the place of the folder
// instead of being added to it.
std::string GetGlobalPathToFile(std::string_view path, TargetDirectory target) {
    return target == TargetDirectory::Global ? std::string(path) : (fs::path(RootOf(target)) / path).string();
}

bool FileExists(std::string_view path, TargetDirectory target) {
    std::error_code unreachable;
    // With an error code, a path that cannot be examined answers false instead of throwing.
    return fs::is_regular_file(GetGlobalPathToFile(path, target), unreachable);
}

bool DirectoryExists(std::string_view path, TargetDirectory target) {
    std::error_code unreachable;
    return fs::is_directory(GetGlobalPathToFile(path, target), unreachable);
}

// Empty when the file is absent or an ordinary failure stops the read, so a file that vanishes
// after the check is covered too. A file without content gives an empty string, not an empty
// optional.
std::optional<std::string> ReadBinaryFile(std::string_view path, TargetDirectory target) {
    std::optional<std::string> bytes;
    if (FileExists(path, target))
        HandlingIoErrors([&] { bytes = engine::ReadFile(GetGlobalPathToFile(path, target)); });
    return bytes;
}

std::optional<std::string> ReadTextFile(std::string_view path, TargetDirectory target) {
    auto bytes = ReadBinaryFile(path, target);
    if (!bytes) return std::nullopt;
    std::string text = WithoutByteOrderMark(std::move(*bytes));
    if (target != TargetDirectory::StreamingAssets || text.empty()) return text;

    // "\r\n" must go first, or each pair would become two line ends. With the closing line end,
    // "a\r\nb" becomes "a\nb\n"; other targets keep their text as written.
    text = base::ReplaceAll(base::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    return text.ends_with('\n') ? text : text + '\n';
}

bool WriteBinaryFile(std::string_view path, std::string_view bytes, TargetDirectory target) {
    if (target == TargetDirectory::StreamingAssets) {
        Log::Error("You can't write to Streaming assets in runtime!");
        return false;
    }
    const std::string fullPath = GetGlobalPathToFile(path, target);
    return HasParent(fullPath) && HandlingIoErrors([&] { engine::WriteFileDurably(fullPath, bytes); });
}

bool WriteTextFile(std::string_view path, std::string_view text, TargetDirectory target) {
    return WriteBinaryFile(path, text, target);
}

void WriteBinaryFileAsync(std::string path, std::string bytes, TargetDirectory target,
                          std::function<void()> written) {
    // Everything is captured by value, because the call returns before the worker is done.
    // `written` runs on the worker, and only after a successful write.
    base::Static<base::Scheduler>().StartWorker([=, bytes = std::move(bytes)](base::CancellationToken) {
        if (WriteBinaryFile(path, bytes, target) && written) written();
    });
}

void WriteTextFileAsync(std::string path, std::string text, TargetDirectory target,
                        std::function<void()> written) {
    WriteBinaryFileAsync(std::move(path), std::move(text), target, std::move(written));
}

void CreateDirectory(std::string_view path, TargetDirectory target) {
    // Also makes missing parents, and leaves an existing folder as it is.
    Modify(path, target, [](const fs::path& folder) { fs::create_directories(folder); });
}

void DeleteFile(std::string_view path, TargetDirectory target) {
    Modify(path, target, [](const fs::path& file) {
        // The check matters because fs::remove would also delete an empty folder.
        if (fs::is_regular_file(file)) fs::remove(file);
    });
}

void DeleteDirectory(std::string_view path, TargetDirectory target) {
    Modify(path, target, [](const fs::path& folder) {
        // Deletes the folder with all its contents. Without the check, remove_all would delete a
        // plain file too.
        if (fs::is_directory(folder)) fs::remove_all(folder);
    });
}

void MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target) {
    Modify(oldPath, target, [&](const fs::path& source) {
        const fs::path destination = GetGlobalPathToFile(newPath, target);
        // A missing source ends the move silently. An occupied destination must be caught here,
        // since a rename may replace the file there.
        if (!fs::is_regular_file(source)) return;
        if (fs::is_regular_file(destination)) return Log::Error("Cannot move file to the occupied path.");
        if (!HasParent(destination)) return;
        // Modify has checked only the source path.
        engine::CheckWrite(destination.string());
        // Made absolute first, because a bare "a.txt" has an empty parent path.
        fs::create_directories(fs::absolute(destination).parent_path());
        // A rename cannot cross file systems; that error is not among the ordinary ones, so it is
        // thrown.
        fs::rename(source, destination);
    });
}

std::string CombinePath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const std::string_view& part : parts) {
        path += part;
        // The last part is recognised by its address, so `part` must stay a reference. {"a/", "b",
        // "c"} gives "a/b/c", and an empty part in the middle adds a second slash.
        if (&part != parts.end() - 1 && !part.ends_with('/')) path += '/';
    }
    return path;
}

std::string FixPathFileProtocol(std::string_view path) {
    // A path that already names a protocol is returned unchanged.
    return base::Contains(path, "://") ? std::string(path) : CombinePath({FileProtocol, path});
}

// Removes one leading mark, three bytes in UTF-8, and returns other text unchanged.
std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view Mark = "\uFEFF";
    if (text.starts_with(Mark)) text.erase(0, Mark.size());
    return text;
}

bool IsDiskFull(int errorCode) {
    // A used-up quota counts as a full disk.
    return errorCode == ENOSPC || errorCode == EDQUOT;
}

}  // namespace Quorvel::Utility::FileUtility
