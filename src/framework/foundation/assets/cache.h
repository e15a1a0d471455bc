#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace Quorvel::Assets {

/// What the meta file beside a cached file says of it.
struct AssetMetadata {
    std::uint32_t fileVersion = 0;
    std::string mimeType;
    std::string fileExtension;  ///< With its dot, or empty.

    void Fields(auto& f) {
        f("fileVersion", fileVersion);
        f("mimeType", mimeType);
        f("fileExtension", fileExtension);
    }
};

// Where things lie in the cache and on the server.
namespace AssetsUtility {

inline constexpr std::string_view ResourcesFolder = "AssetBundles";
inline constexpr std::string_view TemporaryFolder = "Temp";

/// Joins with exactly one "/". Throws `ArgumentException` for an empty server.
std::string CombineUri(std::string_view server, std::string_view relative);
std::string GetFilePathInCache(std::string_view path);
std::string GetVariantCachePath(const std::string& resource, const std::string& variant);
/// "Temp/name_hash", without an extension.
std::string GetTemporaryBasePathForUrl(std::string_view url);
/// The same with the extension that the meta file records, if there is one.
std::string GetTemporaryCachePathForUrl(std::string_view url);

}  // namespace AssetsUtility

// Downloaded files in the persistent data folder, to which all paths here are relative. A file lies at its
// base path plus an extension, and its meta file at the base path plus ".meta". Paths come partly from remote
// configuration, so one that leads outside the cache's two folders, or through a link among their folders, is
// never read, written, moved or deleted.
namespace Cache {

bool IsInside(std::string_view path);
std::string FullPath(std::string_view path);

/// Nothing when the meta file is missing or unreadable. A damaged one is deleted.
std::optional<AssetMetadata> LoadFileMeta(const std::string& basePath);
/// Whether the file lies at this very path, without an extension, and has its meta file.
bool ContainsFile(const std::string& path);
bool IsCachedVersionUpToDate(const std::string& path, std::uint32_t requiredVersion);
/// The path of the address's file, when that is cached in `version` or a later one.
std::optional<std::string> GetCachedFilePathForUrl(const std::string& url, std::uint32_t version);

/// A path beside `basePath` that no other download uses.
std::string NewPartPath(const std::string& basePath);
/// Makes a finished part file the cached file, in place of any earlier one. Throws `engine::IoError`.
void StoreFile(const std::string& partPath, const std::string& basePath, const AssetMetadata& meta);
void DeletePartFile(const std::string& partPath);
/// Deletes what the unfinished downloads of earlier runs left behind.
void DeleteLeftOverPartFiles();

/// Deletes the file and its meta file. A failure only warns.
void DeleteFile(const std::string& path, bool deleteEmptyParentDirectories);
/// Moves the file and its meta file, replacing what is there; false when it could not.
bool MoveFile(const std::string& oldPath, const std::string& newPath);

/// Records a use of the file, which the file system may not do by itself.
void MarkAccessed(const std::string& path);
/// In UTC; the earliest date for a file that is missing.
base::DateTime GetLastAccessTimeToFile(const std::string& path);
/// The paths of all files under `folder` that have a readable meta file.
std::vector<std::string> GetFilesInDirectory(std::string_view folder);

}  // namespace Cache

}  // namespace Quorvel::Assets
