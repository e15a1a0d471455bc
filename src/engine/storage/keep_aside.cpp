#include "engine/storage/keep_aside.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// What a file system answers to a rename that must not replace when it cannot refuse to (NFS, FAT and
/// others).
bool CannotRefuseToReplace(int code) {
    return code == EINVAL || code == ENOSYS || code == ENOTSUP;
}

/// A plain rename, only to a name seen free. The lock of the data folder keeps other copies of the game out
/// between the look and the move.
int RenameToFreeName(const std::string& from, const std::string& to) {
    struct stat status{};
    if (lstat(to.c_str(), &status) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// A hard link refuses a name that is taken, as the rename cannot. Folders and file systems without hard
/// links fall back to the plain rename.
int LinkThenUnlink(const std::string& from, const std::string& to) {
    int failure = InjectedFault(WriteStep::LinkAside, from);
    if (!failure && link(from.c_str(), to.c_str()) == 0) {
        if (unlink(from.c_str()) == 0) return 0;
        failure = errno;
        unlink(to.c_str());
        return failure;
    }
    if (!failure) failure = errno;
    return failure == EEXIST ? failure : RenameToFreeName(from, to);
}

/// 0 once moved, `EEXIST` when `to` is taken, or else the `errno` of the failure.
int MoveWithoutReplacing(const std::string& from, const std::string& to) {
    int failure = InjectedFault(WriteStep::RenameAside, from);
    if (!failure && renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (!failure) failure = errno;
    return CannotRefuseToReplace(failure) ? LinkThenUnlink(from, to) : failure;
}

std::string NameOfCopy(const std::string& path, int copy) {
    return path + std::string(DamagedSuffix) + (copy > 1 ? "-" + std::to_string(copy) : "");
}

}  // namespace

std::string KeepAside(const std::string& path) {
    // A folder that this copy of the game may no longer write is not changed either.
    CheckWrite(path);
    for (int copy = 1; copy <= MostCopiesAside; ++copy) {
        const std::string aside = NameOfCopy(path, copy);
        const int failure = MoveWithoutReplacing(path, aside);
        if (failure == 0) return aside;
        if (failure != EEXIST) throw IoError("keep aside", path, failure);
    }
    throw IoError("keep aside", path, EEXIST,
                  base::Format("{0} earlier copies are in the way", MostCopiesAside));
}

}  // namespace engine
