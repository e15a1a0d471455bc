#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/codecs.h"

namespace Quorvel::Utility {

/// The root of a relative path. `Global` takes the path as it is; `StreamingAssets` is read-only.
enum class TargetDirectory { Global, DataPath, PersistentDataPath, Cache, StreamingAssets };

// The framework's door to the file system. Everyday failures (no access, no such file or folder, a full disk)
// end an operation silently, with nothing or false; any other throws `engine::IoError`.
namespace FileUtility {

inline constexpr std::string_view FileProtocol = "file://";

/// An absolute `path` wins over the root.
std::string GetGlobalPathToFile(std::string_view path, TargetDirectory target);

bool FileExists(std::string_view path, TargetDirectory target);
bool DirectoryExists(std::string_view path, TargetDirectory target);

std::optional<std::string> ReadBinaryFile(std::string_view path, TargetDirectory target);
/// Every line of a streaming asset comes back ended by "\n".
std::optional<std::string> ReadTextFile(std::string_view path, TargetDirectory target);

/// Replaces the file whole or not at all, and makes its folder when that is missing.
bool WriteBinaryFile(std::string_view path, std::string_view bytes, TargetDirectory target);
bool WriteTextFile(std::string_view path, std::string_view text, TargetDirectory target);
/// Writes on a worker thread, where `written` is also called when all went well.
void WriteBinaryFileAsync(std::string path, std::string bytes, TargetDirectory target,
                          std::function<void()> written = {});
void WriteTextFileAsync(std::string path, std::string text, TargetDirectory target,
                        std::function<void()> written = {});

void CreateDirectory(std::string_view path, TargetDirectory target);
void DeleteFile(std::string_view path, TargetDirectory target);
void DeleteDirectory(std::string_view path, TargetDirectory target);
/// Refuses, with an error line, to replace an existing file.
void MoveFile(std::string_view oldPath, std::string_view newPath, TargetDirectory target);

/// Joins with "/", except after a part that ends with one.
std::string CombinePath(std::initializer_list<std::string_view> parts);
/// Puts "file://" before a path that names no protocol.
std::string FixPathFileProtocol(std::string_view path);
std::string WithoutByteOrderMark(std::string text);

/// Whether this `errno` means that there is no room.
bool IsDiskFull(int errorCode);

}  // namespace FileUtility

namespace CryptographyUtility {

/// 32 lower-case hexadecimal digits.
inline std::string MD5(std::string_view bytes) {
    return engine::Md5Hex(bytes);
}

}  // namespace CryptographyUtility

}  // namespace Quorvel::Utility
