#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "base/runtime.h"

namespace app {

/// The XDG data and cache folders, or `dataDir` with the cache inside it, and the assets beside the program.
base::Paths ChooseFolders(const std::optional<std::string>& dataDir);

/// Makes the data folder and keeps other copies of the game out of it while it lives.
class DataFolderLock {
public:
    /// Throws when the folder cannot be written or is taken.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// From now on, for as long as the runtime lives, a data folder that was removed is locked again when a
    /// write makes it anew, before anything is written into it; when another copy has taken it meanwhile,
    /// that write fails.
    void KeepAcrossRemoval();

private:
    static constexpr int Taken = -1;

    void Renew();
    /// The descriptor that holds the lock, or `Taken`. Throws `IoError` when the folder cannot be written.
    int Take() const;

    std::string folder;
    std::mutex renewing;  ///< Writes may come from other threads.
    int descriptor;
};

}  // namespace app
