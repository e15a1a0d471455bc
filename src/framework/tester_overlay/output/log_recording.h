#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quorvel::VazezaDID::Output {

/// A log file that grows a line at a time, each line handed to the system as it is written. It is made new,
/// never through a link, and takes no more lines once a replay could no longer read it whole.
class LogRecording {
public:
    /// Makes the file, empty. Throws `engine::IoError`.
    explicit LogRecording(const std::string& path);
    LogRecording(const LogRecording&) = delete;
    ~LogRecording();

    /// Whether `line` and a line break still fit.
    bool Fits(std::string_view line) const;
    /// Adds the line and a line break. Throws `engine::IoError` when it cannot be written, when the folder's
    /// write check refuses, when the file at the path is no longer the one made (the lines would reach no
    /// one), or with `EFBIG` when it does not fit; the file then stays as it was.
    void Append(std::string_view line);

private:
    void RequireStillAtPath() const;

    std::string path;
    int descriptor = -1;
    std::int64_t size = 0;  ///< Bytes in the file.
};

}  // namespace Quorvel::VazezaDID::Output
