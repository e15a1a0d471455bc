// Damaged files are moved out of the way rather than written over, so that their bytes can still be mended by
// hand.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Names tried beside one file before `KeepAside` gives up: `.damaged`, then `.damaged-2` and so on.
inline constexpr int MostCopiesAside = 100;
inline constexpr std::string_view DamagedSuffix = ".damaged";

/// Moves whatever stands at `path` (a file, a folder, a link, a pipe) to the first free name of `path` with
/// `DamagedSuffix`, and then that name numbered from 2, never over an earlier copy. Works where a rename
/// cannot refuse to replace. Answers the new path. Throws `IoError` when it stays where it is, also when the
/// `WriteChecks` of the folder refuse.
std::string KeepAside(const std::string& path);

}  // namespace engine
