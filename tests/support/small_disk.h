#pragma once

#include <cstddef>
#include <string>

#include <sys/resource.h>

namespace tests {

/// A memory file system of a few kilobytes mounted over a folder for as long as it lives, so that writes into
/// it really run out of room. Mounting takes the right to mount; without it `Mounted()` is false, and any
/// other refusal fails the test.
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

/// Limits each file that this process writes to `bytes`, as `prlimit --fsize` does, for as long as it lives;
/// needs no rights. A write past the limit fails with `EFBIG`, as in the game, which ignores the signal that
/// would otherwise end the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*signalBefore)(int) = nullptr;
};

}  // namespace tests
