#pragma once

#include <cstddef>
#include <string>

namespace tests {

/// A memory file system of a few kilobytes mounted over a folder for as long as it lives, so that writes into
/// it really run out of room. Mounting takes the right to mount; without it `Mounted()` is false.
class SmallDisk {
public:
    static constexpr std::size_t DefaultBytes = 16 * 1024;

    /// Makes `folder` if it is missing.
    explicit SmallDisk(std::string folder, std::size_t bytes = DefaultBytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    /// Why it could not be mounted.
    const std::string& Refusal() const { return refusal; }

private:
    std::string folder;
    std::string refusal;
    bool mounted = false;
};

}  // namespace tests
