#include "framework/foundation/assets/cache.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>

#include "base/clock.h"
#include "base/text.h"
#include "engine/storage/files.h"
#include "framework/foundation/json/json.h"
#include "framework/foundation/logger/log.h"
#include "framework/foundation/utility/file_utility.h"

namespace Quorvel::Assets::Cache {
namespace {

namespace fs = std::filesystem;
using namespace Utility;

constexpr const char* MetaSuffix = ".meta";
constexpr const char* PartSuffix = ".part";

struct PartCounter {
    unsigned last = 0;
};

bool Exists(const std::string& path) {
    return IsInside(path) && FileUtility::FileExists(FullPath(path), TargetDirectory::Global);
}

void Remove(const std::string& path) {
    if (!Exists(path)) return;
    std::error_code failure;
    try {
        engine::CheckWrite(FullPath(path));
        fs::remove(FullPath(path), failure);
    } catch (const engine::IoError& refused) {
        failure.assign(refused.Code(), std::generic_category());
    }
    if (failure) {
        Log::WarningFormat(
            "Error while deleting file '{0}', because of IO Exception: {1} {2} Please report if this issue "
            "persists.",
            path, failure.value(), failure.message());
    }
}

void RemoveEmptyParents(const std::string& path) {
    if (!IsInside(path)) return;
    std::error_code notEmpty;
    for (fs::path folder = fs::path(path).lexically_normal().parent_path(); !folder.empty() && !notEmpty;
         folder = folder.parent_path()) {
        if (!fs::is_directory(FullPath(folder.string()), notEmpty)) continue;
        try {
            engine::CheckWrite(FullPath(folder.string()));
        } catch (const engine::IoError&) {
            return;
        }
        fs::remove(FullPath(folder.string()), notEmpty);
    }
}

/// Replaces what is at `to`.
void Rename(const std::string& from, const std::string& to) {
    const fs::path destination = FullPath(to);
    engine::CheckWrite(FullPath(from));
    engine::CheckWrite(destination.string());
    std::error_code failure;
    fs::create_directories(destination.parent_path(), failure);
    if (!failure) fs::rename(FullPath(from), destination, failure);
    if (failure) throw engine::IoError("move", FullPath(from), failure.value());
}

/// The paths under `folder` that end with `suffix`, without it.
std::vector<std::string> PathsBefore(std::string_view suffix, std::string_view folder) {
    std::vector<std::string> paths;
    const fs::path root = FullPath(folder);
    std::error_code failure;
    for (fs::recursive_directory_iterator entry(root, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        const std::string path = (folder / entry->path().lexically_relative(root)).string();
        if (path.ends_with(suffix)) paths.push_back(path.substr(0, path.size() - suffix.size()));
    }
    return paths;
}

/// The cache makes its folders itself, so a link among them was planted and may lead anywhere.
bool HasLinkedFolder(const fs::path& folders) {
    fs::path folder = FullPath("");
    for (const fs::path& name : folders) {
        std::error_code unreachable;
        if (fs::is_symlink(folder /= name, unreachable)) return true;
    }
    return false;
}

/// Nothing for a text that is no meta record. The reader is lenient, so a cut text must be told by its end.
std::optional<AssetMetadata> ParseMeta(const std::string& text) {
    try {
        const auto tree = Json::GetPropertyTreeFromJson(text);
        if (!base::Trim(text).ends_with('}') || !tree->ContainsPropertyKey("fileVersion"))
            return std::nullopt;
        const auto meta = Json::DeserializeFromPropertyTree<AssetMetadata>(*tree);
        return base::Contains(meta.fileExtension, "/") ? std::nullopt : std::optional(meta);
    } catch (const base::Error&) {
        return std::nullopt;
    }
}

std::optional<std::string> ReadMeta(const std::string& metaPath) {
    try {
        return Exists(metaPath) ? engine::ReadFile(FullPath(metaPath)) : std::nullopt;
    } catch (const engine::IoError& error) {
        if (error.Code() == EACCES) {
            Log::WarningFormat("Could not read meta file due to: {0}.", error.Message());
        } else {
            Log::WarningFormat(
                "Could not read meta file due to unknown IO exception: {0} {1}. Please report if this issue "
                "persists.",
                error.Code(), error.Message());
        }
        return std::nullopt;
    }
}

}  // namespace

bool IsInside(std::string_view path) {
    const fs::path normal = fs::path(path).lexically_normal();
    if (path.find('\0') != std::string_view::npos || !normal.has_parent_path() || !normal.has_filename())
        return false;
    const std::string folder = normal.begin()->string();
    return (folder == AssetsUtility::ResourcesFolder || folder == AssetsUtility::TemporaryFolder) &&
           !HasLinkedFolder(normal.parent_path());
}

std::string FullPath(std::string_view path) {
    return FileUtility::GetGlobalPathToFile(fs::path(path).lexically_normal().string(),
                                            TargetDirectory::PersistentDataPath);
}

std::optional<AssetMetadata> LoadFileMeta(const std::string& basePath) {
    const auto text = ReadMeta(basePath + MetaSuffix);
    const auto meta = text ? ParseMeta(*text) : std::nullopt;
    if (text && !meta) {
        Log::WarningFormat("The meta file of '{0}' is damaged and was dropped.", basePath);
        Remove(basePath + MetaSuffix);
    }
    return meta;
}

bool ContainsFile(const std::string& path) {
    return Exists(path) && Exists(path + MetaSuffix);
}

bool IsCachedVersionUpToDate(const std::string& path, std::uint32_t requiredVersion) {
    if (!ContainsFile(path)) return false;
    const auto meta = LoadFileMeta(path);
    if (!meta) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", path);
        return false;
    }
    if (meta->fileVersion > requiredVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future "
            "updates.",
            path);
    }
    return meta->fileVersion >= requiredVersion;
}

std::optional<std::string> GetCachedFilePathForUrl(const std::string& url, std::uint32_t version) {
    const std::string basePath = AssetsUtility::GetTemporaryBasePathForUrl(url);
    const auto meta = LoadFileMeta(basePath);
    if (!meta || meta->fileVersion < version || !Exists(basePath + meta->fileExtension)) return std::nullopt;
    if (meta->fileVersion > version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in "
            "future updates.",
            url);
    }
    return basePath + meta->fileExtension;
}

std::string NewPartPath(const std::string& basePath) {
    return base::Format("{0}.{1}{2}", basePath, ++base::Static<PartCounter>().last, PartSuffix);
}

void StoreFile(const std::string& partPath, const std::string& basePath, const AssetMetadata& meta) {
    // In this order, a meta file never describes another file than its own.
    if (const auto earlier = LoadFileMeta(basePath)) DeleteFile(basePath + earlier->fileExtension, false);
    const std::string path = basePath + meta.fileExtension;
    Rename(partPath, path);
    try {
        engine::WriteFileDurably(FullPath(basePath + MetaSuffix), Json::SerializeToString(meta));
    } catch (const engine::IoError&) {
        Remove(path);
        throw;
    }
    MarkAccessed(path);
}

void DeletePartFile(const std::string& partPath) {
    Remove(partPath);
    RemoveEmptyParents(partPath);
}

void DeleteLeftOverPartFiles() {
    // Downloads go on through a restart of the framework, and their files are not left over.
    if (base::Static<PartCounter>().last > 0) return;
    for (const std::string_view folder : {AssetsUtility::ResourcesFolder, AssetsUtility::TemporaryFolder}) {
        for (const std::string& stem : PathsBefore(PartSuffix, folder)) {
            // A resource may itself be named like a part file.
            if (!ContainsFile(stem + PartSuffix)) DeletePartFile(stem + PartSuffix);
        }
    }
}

void DeleteFile(const std::string& path, bool deleteEmptyParentDirectories) {
    if (!IsInside(path)) return;
    const std::string metaPath = path + MetaSuffix;
    Remove(Exists(metaPath) ? metaPath : fs::path(path).replace_extension(MetaSuffix).string());
    Remove(path);
    if (deleteEmptyParentDirectories) RemoveEmptyParents(path);
}

bool MoveFile(const std::string& oldPath, const std::string& newPath) {
    if (!ContainsFile(oldPath) || !IsInside(newPath)) return false;
    try {
        Rename(oldPath, newPath);
        Rename(oldPath + MetaSuffix, newPath + MetaSuffix);
        return true;
    } catch (const engine::IoError& error) {
        Log::Warning(error.Message());
        return false;
    }
}

void MarkAccessed(const std::string& path) {
    const timespec times[] = {{.tv_sec = static_cast<time_t>(base::RealClock().UtcNow().UnixSeconds())},
                              {.tv_nsec = UTIME_OMIT}};
    if (IsInside(path)) utimensat(AT_FDCWD, FullPath(path).c_str(), times, 0);
}

base::DateTime GetLastAccessTimeToFile(const std::string& path) {
    struct stat status{};
    if (stat(FullPath(path).c_str(), &status) != 0) return {};
    return base::DateTime::FromUnixSeconds(static_cast<double>(status.st_atime));
}

std::vector<std::string> GetFilesInDirectory(std::string_view folder) {
    std::vector<std::string> files;
    for (const std::string& basePath : PathsBefore(MetaSuffix, folder)) {
        if (const auto meta = LoadFileMeta(basePath)) files.push_back(basePath + meta->fileExtension);
    }
    return files;
}

}  // namespace Quorvel::Assets::Cache
