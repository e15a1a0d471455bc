#include "app/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/format.h"
#include "base/log.h"
#include "engine/storage/files.h"
#include "game/save/data_saver.h"
#include "game/save/save_slots.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return fs::path(folder) / "forecourt";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw base::Error("HOME is not set: name a folder with --data-dir.");
    return fs::path(home) / underHome / "forecourt";
}

/// Why the lock could not be taken, when that is not another copy that holds it.
class LockRefused : public engine::IoError {
public:
    LockRefused(const std::string& path, int code)
        : IoError("lock the data folder with", path, code,
                  std::generic_category().message(code) + ": its file system refuses locks") {}
};

/// The outermost folder on the way to `folder` that does not exist yet, or nothing when it exists.
fs::path FirstMissing(const fs::path& folder) {
    fs::path missing;
    std::error_code unknown;
    for (fs::path step = folder; !step.empty() && !fs::exists(fs::symlink_status(step, unknown));
         step = step.parent_path()) {
        missing = step;
        if (step == step.parent_path()) break;
    }
    return missing;
}

/// Removes `folder` and those above it up to `outermost`, as long as they are empty.
void RemoveEmptyFolders(const fs::path& folder, const fs::path& outermost) {
    std::error_code notEmpty;
    for (fs::path step = folder; fs::remove(step, notEmpty) && step != outermost; step = step.parent_path()) {
    }
}

/// Opens the lock file, and says whether it had to be made.
int OpenLockFile(const std::string& path, bool& made) {
    // A link planted at the lock's name must not make the game create a file elsewhere.
    constexpr int Flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
    made = false;
    const int found = open(path.c_str(), Flags);
    if (found >= 0 || errno != ENOENT) return found;
    const int created = open(path.c_str(), Flags | O_CREAT | O_EXCL, 0644);
    made = created >= 0;
    return created >= 0 || errno != EEXIST ? created : open(path.c_str(), Flags);
}

}  // namespace

base::Paths ChooseFolders(const std::optional<std::string>& dataDir) {
    const fs::path assets =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/forecourt";
    if (!dataDir)
        return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"), assets};
    const fs::path cache = fs::absolute(fs::path(*dataDir) / "cache").lexically_normal();
    return {cache.parent_path(), cache, assets};
}

DataFolderLock::DataFolderLock(const std::string& folder, LockCall lockCall)
    : folder(folder), lockCall(lockCall ? std::move(lockCall) : &flock) {
    const fs::path firstMade = FirstMissing(folder);
    try {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw engine::IoError("make the data folder", folder, error.value());
        descriptor = Take();
        if (descriptor == Taken) problem = "Another copy of the game is using " + folder;
    } catch (const LockRefused& error) {
        problem = error.Message();
        cannotLock = true;
    } catch (const engine::IoError& error) {
        problem = error.Message();
        blocked = error.Code() == ELOOP || error.Code() == ENOTDIR || error.Code() == EEXIST;
    } catch (const base::Error& error) {
        problem = error.Message();
    }
    if (problem && !firstMade.empty()) RemoveEmptyFolders(folder, firstMade);
}

DataFolderLock::~DataFolderLock() {
    // A runtime that outlives the lock must not call on it.
    if (guarding && base::Runtime::Exists()) {
        base::Static<engine::WriteChecks>().check = nullptr;
        game::DataSaver::OnLoadRefused().Unsubscribe(refusalHeard);
    }
    if (descriptor != Taken) close(descriptor);
}

void DataFolderLock::Guard() {
    base::Static<engine::WriteChecks>().check = [this](const std::string& path) { CheckWrite(path); };
    guarding = true;
    refusalHeard =
        game::DataSaver::OnLoadRefused().Subscribe(nullptr, [this](const std::string&) { Withdraw(); });
    if (!problem) return;
    if (cannotLock) {
        base::LogError(
            "The data folder cannot be used. {0}. Nothing was changed: the game locks a file in {1} to keep "
            "other copies of the game out of it, and the folder's file system refuses locks. Name a folder "
            "on "
            "a local disk with --data-dir, then start again.",
            *problem, folder);
        return game::DataSaver::RefuseLoad(*problem, game::DataFolderUnlockable);
    }
    if (blocked) {
        base::LogError(
            "The data folder cannot be used. {0}. Nothing was changed: move what stands in the way away from "
            "{1}, or name another folder with --data-dir, then start again.",
            *problem, folder);
        return game::DataSaver::RefuseLoad(*problem, game::DataFolderBlocked);
    }
    base::LogError(
        "The data folder cannot be used. {0}. Nothing was changed: close any other copy of the game "
        "and let this user write to {1}, or name another folder with --data-dir, then start again.",
        *problem, folder);
    game::DataSaver::RefuseLoad(*problem, game::DataFolderUnusable);
}

bool DataFolderLock::IsInside(const std::string& path) const {
    return path == folder || path.starts_with(folder + "/");
}

void DataFolderLock::CheckWrite(const std::string& path) {
    if (!IsInside(path)) return;
    const std::lock_guard lock(renewing);
    if (problem) throw engine::IoError("write to the data folder", folder, EWOULDBLOCK, *problem);
    if (taken) RefuseTaken();
    struct stat found{};
    if (lstat(LockPath().c_str(), &found) == 0 && IsHeld(found)) return;
    // The folder or its lock was removed, or replaced, as a restore from a backup or a sync does. Making the
    // folder and locking what then stands at its name are one step, before anything goes in: only a lock that
    // another copy holds meanwhile keeps this one out.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw engine::IoError("make the data folder", folder, error.value());
    TakeAgain();
}

bool DataFolderLock::IsHeld(const struct stat& found) const {
    struct stat held{};
    return fstat(descriptor, &held) == 0 && held.st_dev == found.st_dev && held.st_ino == found.st_ino;
}

void DataFolderLock::TakeAgain() {
    const int renewed = Take();
    if (renewed == Taken)
        LeaveToOtherCopy(base::Format("Another copy of the game has taken the data folder {0}", folder));
    close(std::exchange(descriptor, renewed));
    // Another copy may have come and gone while the lock stood nowhere: it leaves saves of its own behind,
    // which this copy's would go over or between.
    if (!game::save_slots::AsLeft()) {
        close(std::exchange(descriptor, Taken));
        LeaveToOtherCopy(base::Format(
            "The saves in the data folder {0} changed while its lock was gone, as another copy of the game "
            "changes them",
            folder));
    }
}

void DataFolderLock::LeaveToOtherCopy(const std::string& found) {
    taken = true;
    base::LogError(
        "{0}. This copy saves nothing more into it, so that what is there stays as it is: its play since its "
        "last save is not kept.",
        found);
    game::DataSaver::SetFolderTaken();
    RefuseTaken();
}

void DataFolderLock::RefuseTaken() {
    throw engine::IoError("write to the data folder", folder, EWOULDBLOCK,
                          "another copy of the game has taken it");
}

std::string DataFolderLock::LockPath() const {
    return folder + "/.lock";
}

void DataFolderLock::Withdraw() {
    const std::lock_guard lock(renewing);
    if (problem) return;
    problem = "the game did not start";
    struct stat found{};
    if (madeLockFile && lstat(LockPath().c_str(), &found) == 0 && IsHeld(found)) unlink(LockPath().c_str());
}

int DataFolderLock::Take() {
    if (access(folder.c_str(), W_OK) != 0) throw engine::IoError("write to the data folder", folder, errno);
    bool made = false;
    const int taken = OpenLockFile(LockPath(), made);
    if (taken < 0 && errno == ELOOP) {
        throw engine::IoError("lock the data folder with", LockPath(), ELOOP,
                              "it is a link, which the game does not follow: remove the link");
    }
    if (taken < 0) throw engine::IoError("lock the data folder with", LockPath(), errno);
    if (lockCall(taken, LOCK_EX | LOCK_NB) == 0) {
        madeLockFile = made;
        return taken;
    }
    const int failure = errno;
    close(taken);
    // Only a lock that another process holds says that another copy is there.
    if (failure == EWOULDBLOCK) return Taken;
    if (made) unlink(LockPath().c_str());
    throw LockRefused(LockPath(), failure);
}

}  // namespace app
