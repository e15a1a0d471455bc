#include "app/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/files.h"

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
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw engine::IoError("make the data folder", folder, error.value());
    descriptor = Take();
    if (descriptor == Taken) throw base::Error("Another copy of the game is using " + folder);
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

void DataFolderLock::KeepAcrossRemoval() {
    base::Static<engine::MadeFolders>().made = [this](const std::string&) { Renew(); };
}

void DataFolderLock::Renew() {
    const std::lock_guard lock(renewing);
    struct stat held{}, found{};
    if (fstat(descriptor, &held) == 0 && lstat((folder + "/.lock").c_str(), &found) == 0 &&
        held.st_dev == found.st_dev && held.st_ino == found.st_ino)
        return;
    const int renewed = Take();
    if (renewed == Taken) {
        throw engine::IoError("write to the data folder", folder, EWOULDBLOCK,
                              "another copy of the game has taken it");
    }
    close(std::exchange(descriptor, renewed));
}

int DataFolderLock::Take() const {
    // A link planted at the lock's name must not make the game create a file elsewhere.
    const int taken = access(folder.c_str(), W_OK) == 0
                          ? open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)
                          : -1;
    if (taken < 0) throw engine::IoError("write to the data folder", folder, errno);
    if (flock(taken, LOCK_EX | LOCK_NB) == 0) return taken;
    close(taken);
    return Taken;
}

}  // namespace app
