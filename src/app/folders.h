#pragma once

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

private:
    int descriptor;
};

}  // namespace app
