#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Bitmap;

/// The pictures of one video file, in order. Sound is left out.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;

    /// Seconds; 0 when the file does not say.
    virtual double Duration() const = 0;
    /// Moves to the next picture, and gives the second of the clip at which that one ends. Nothing at the end
    /// of the file, or where it is damaged.
    virtual std::optional<double> DecodeFrame() = 0;
    /// Stretches the current picture over all of `target`.
    virtual void CopyFrame(Bitmap& target) = 0;
};

/// Gives null for a file that cannot be played.
using VideoDecoder = std::function<std::unique_ptr<IVideoStream>(const std::string& path)>;

/// Until one is set, no file can be played.
void SetVideoDecoder(VideoDecoder decoder);

/// The decoder of the library `video_decoder`, for local MP4 files. It plays nothing in a build without
/// video.
std::unique_ptr<IVideoStream> OpenVideoFile(const std::string& path);

}  // namespace engine
