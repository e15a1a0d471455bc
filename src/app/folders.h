#pragma once

#include <mutex>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "base/runtime.h"

namespace app {

/// The XDG data and cache folders, or `dataDir` with the cache inside it, and the assets beside the program.
base::Paths ChooseFolders(const std::optional<std::string>& dataDir);

/// Makes the data folder and keeps other copies of the game out of it while it lives.
class DataFolderLock {
public:
    /// Holds no lock, and keeps the reason, when the folder cannot be written or is taken.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Why this copy may not use the folder: it cannot be made or written, or another copy holds it.
    /// Nothing while the lock is held.
    const std::optional<std::string>& Problem() const { return problem; }

    /// From now on, for as long as the runtime lives, every durable write into the folder first checks that
    /// the lock held is still the folder's own. A folder that was removed is locked again when a write
    /// makes it anew, before anything is written into it. When another copy has taken it meanwhile, or when
    /// no lock was ever held, nothing more is written there: the write fails, and this is logged once.
    /// Without a lock the coming load is refused with the problem, which the window then shows.
    void Guard();

private:
    static constexpr int Taken = -1;

    bool IsInside(const std::string& path) const;
    /// Throws `IoError` unless `path` lies outside the folder or the folder still holds this copy's lock.
    void CheckWrite(const std::string& path);
    void Renew();
    bool IsHeld(const struct stat& found) const;
    /// Takes the lock of the folder that stands at the path now, or throws `IoError`.
    void TakeAgain();
    [[noreturn]] void RefuseTaken();
    std::string LockPath() const;
    /// The descriptor that holds the lock, or `Taken`. Throws `IoError` when the folder cannot be written.
    int Take() const;

    std::string folder;
    std::mutex renewing;  ///< Writes may come from other threads.
    int descriptor = Taken;
    std::optional<std::string> problem;
    bool toldTaken = false;
    bool guarding = false;  ///< Whether the runtime's writes call on this lock.
};

}  // namespace app
