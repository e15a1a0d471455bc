#include "app/folders.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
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

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw engine::IoError("make the data folder", folder, error.value());
    descriptor = access(folder.c_str(), W_OK) == 0
                     ? open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)
                     : -1;
    if (descriptor < 0) throw engine::IoError("write to the data folder", folder, errno);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        throw base::Error("Another copy of the game is using " + folder);
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace app
