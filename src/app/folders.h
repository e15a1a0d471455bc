#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "base/event.h"
#include "base/runtime.h"

namespace app {

/// The XDG data and cache folders, or `dataDir` with the cache inside it, and the assets beside the program.
base::Paths ChooseFolders(const std::optional<std::string>& dataDir);

/// Makes the data folder and keeps other copies of the game out of it while it lives.
class DataFolderLock {
public:
    /// Takes a descriptor and `LOCK_EX | LOCK_NB`, as `flock` does: 0, or -1 with `errno`.
    using LockCall = std::function<int(int descriptor, int operation)>;

    /// Holds no lock, and keeps the reason, when the folder cannot be written or is taken, or when its file
    /// system cannot lock; in that last case it leaves the folder as it found it. `lockCall` stands in for
    /// `flock`, so that a test can make a file system refuse.
    explicit DataFolderLock(const std::string& folder, LockCall lockCall = {});
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Why this copy may not use the folder: it cannot be made or written, or another copy holds it.
    /// Nothing while the lock is held.
    const std::optional<std::string>& Problem() const { return problem; }
    /// Whether the problem is a file system that refuses to lock, rather than another copy or a folder
    /// that cannot be written.
    bool CannotLock() const { return cannotLock; }

    /// From now on, for as long as the runtime lives, every change inside the folder (a write, an append, a
    /// rename or a delete) first checks that the lock held is still the folder's own. A folder or lock that
    /// was removed or replaced is made anew or taken again in that same check, before anything goes into it,
    /// as long as the saves are as this copy left them. Once another copy has held the folder, as its lock
    /// or saves changed meanwhile show, or when no lock was ever held, nothing more is changed there in this
    /// run: the change fails, this is logged once, and the saver tells the player.
    /// Without a lock the coming load is refused with the problem, which the window then shows. A load that
    /// is refused later, for what it read or for memory that ran out while the world came up, withdraws.
    void Guard();
    /// For a start that was refused, or that failed, after the lock was taken: nothing more is changed in the
    /// folder, and a lock file that this copy made goes, so that no trace of the lock is left.
    void Withdraw();

private:
    static constexpr int Taken = -1;

    bool IsInside(const std::string& path) const;
    /// Throws `IoError` unless `path` lies outside the folder or the folder still holds this copy's lock.
    void CheckWrite(const std::string& path);
    bool IsHeld(const struct stat& found) const;
    /// Takes the lock of the folder that stands at the path now, or throws `IoError`. A lock taken over saves
    /// that someone else wrote is let go again.
    void TakeAgain();
    /// Leaves the folder to the other copy for the rest of the run, says why, and throws `IoError`.
    [[noreturn]] void LeaveToOtherCopy(const std::string& found);
    [[noreturn]] void RefuseTaken();
    std::string LockPath() const;
    /// The descriptor that holds the lock, or `Taken` when another copy holds it. Throws `IoError` when the
    /// folder cannot be written or its file system refuses the lock; a lock file made for the attempt is
    /// then removed.
    int Take();

    std::string folder;
    LockCall lockCall;
    std::mutex renewing;  ///< Changes may come from other threads.
    int descriptor = Taken;
    std::optional<std::string> problem;
    bool cannotLock = false;
    bool blocked = false;  ///< The problem is something in the way: a link at the lock, a file for a folder.
    bool taken = false;  ///< Another copy has held the folder, or the saves changed, since this one took it.
    bool madeLockFile = false;            ///< The lock file held was made by this copy.
    bool guarding = false;                ///< Whether the runtime's writes call on this lock.
    base::SubscriptionId refusalHeard{};  ///< Withdraws when the load is refused.
};

}  // namespace app
