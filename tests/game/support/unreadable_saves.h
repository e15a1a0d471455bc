#pragma once

#include <string>
#include <vector>

namespace tests {

/// While it lives, the slots given belong to another user and only that user may read them, while the data
/// folder stays the player's. As root, who may read anything, the game acts as that player meanwhile. At the
/// end the test may read them again.
class UnreadableSlots {
public:
    /// `folder` holds the data folder.
    UnreadableSlots(const std::string& folder, const std::vector<int>& slots);
    /// The same for any files of the data folder.
    UnreadableSlots(const std::string& folder, const std::vector<std::string>& files);
    UnreadableSlots(const UnreadableSlots&) = delete;
    ~UnreadableSlots();

private:
    std::vector<std::string> paths;
};

}  // namespace tests
