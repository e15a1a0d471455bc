#include "app/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"
#include "engine/storage/files.h"
#include "game/save/data_saver.h"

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

}  // namespace

base::Paths ChooseFolders(const std::optional<std::string>& dataDir) {
    const fs::path assets =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/forecourt";
    if (!dataDir)
        return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"), assets};
    const fs::path cache = fs::absolute(fs::path(*dataDir) / "cache").lexically_normal();
    return {cache.parent_path(), cache, assets};
}

DataFolderLock::DataFolderLock(const std::string& folder) : folder(folder) {
    try {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw engine::IoError("make the data folder", folder, error.value());
        descriptor = Take();
        if (descriptor == Taken) problem = "Another copy of the game is using " + folder;
    } catch (const base::Error& error) {
        problem = error.Message();
    }
}

DataFolderLock::~DataFolderLock() {
    // A runtime that outlives the lock must not call on it.
    if (guarding && base::Runtime::Exists()) {
        base::Static<engine::MadeFolders>().made = nullptr;
        base::Static<engine::WriteChecks>().check = nullptr;
    }
    if (descriptor != Taken) close(descriptor);
}

void DataFolderLock::Guard() {
    base::Static<engine::MadeFolders>().made = [this](const std::string& made) {
        if (IsInside(made)) Renew();
    };
    base::Static<engine::WriteChecks>().check = [this](const std::string& path) { CheckWrite(path); };
    guarding = true;
    if (!problem) return;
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
    struct stat found{};
    // Gone with its folder: the write makes the folder anew, and `Renew` locks it before the file goes in.
    if (lstat(folder.c_str(), &found) != 0 && errno == ENOENT) return;
    if (lstat(LockPath().c_str(), &found) != 0) return TakeAgain();
    if (!IsHeld(found)) RefuseTaken();
}

void DataFolderLock::Renew() {
    const std::lock_guard lock(renewing);
    struct stat found{};
    if (lstat(LockPath().c_str(), &found) == 0 && IsHeld(found)) return;
    TakeAgain();
}

bool DataFolderLock::IsHeld(const struct stat& found) const {
    struct stat held{};
    return fstat(descriptor, &held) == 0 && held.st_dev == found.st_dev && held.st_ino == found.st_ino;
}

void DataFolderLock::TakeAgain() {
    const int renewed = Take();
    if (renewed == Taken) RefuseTaken();
    close(std::exchange(descriptor, renewed));
    toldTaken = false;
}

void DataFolderLock::RefuseTaken() {
    if (!std::exchange(toldTaken, true)) {
        base::LogError(
            "Another copy of the game has taken the data folder {0}: this copy saves nothing more "
            "into it",
            folder);
    }
    throw engine::IoError("write to the data folder", folder, EWOULDBLOCK,
                          "another copy of the game has taken it");
}

std::string DataFolderLock::LockPath() const {
    return folder + "/.lock";
}

int DataFolderLock::Take() const {
    if (access(folder.c_str(), W_OK) != 0) throw engine::IoError("write to the data folder", folder, errno);
    // A link planted at the lock's name must not make the game create a file elsewhere.
    const int taken = open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (taken < 0 && errno == ELOOP) {
        throw engine::IoError("lock the data folder with", LockPath(), ELOOP,
                              "it is a link, which the game does not follow: remove the link");
    }
    if (taken < 0) throw engine::IoError("lock the data folder with", LockPath(), errno);
    if (flock(taken, LOCK_EX | LOCK_NB) == 0) return taken;
    close(taken);
    return Taken;
}

}  // namespace app
